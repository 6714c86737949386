// Stands in for the fuzzer where there is none: runs the entry once over each file named, or each file in a folder
// named, as the fuzzer does with a corpus that it is given without a time to run.
#include <QDirIterator>
#include <QFile>

#include "fuzz/fuzz_entry.h"

int main(int argc, char** argv) {
    int inputs = 0;
    const auto run = [&](const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
            std::exit(EXIT_FAILURE);
        }
        const QByteArray bytes = file.readAll();
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                               static_cast<std::size_t>(bytes.size()));
        ++inputs;
    };
    for (int i = 1; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        if (!QFileInfo(path).isDir()) {
            run(path);
            continue;
        }
        QDirIterator files(path, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) run(files.next());
    }
    std::printf("inputs %d\n", inputs);
    return inputs > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
