// Draws and synthesises the game's pictures and sounds. The build runs it:
//   tavlo-art BUILT_IN_FOLDER SERVED_FOLDER ICON_FOLDER

#include "job.h"

#include <QDir>
#include <QDirIterator>
#include <QGuiApplication>
#include <QSaveFile>

#include <atomic>
#include <future>
#include <iostream>
#include <thread>

namespace tavlo::art {

// Callers can open the returned path at once: opening a file for writing does not make its parent
// folders.
QString OutputPath(const QString& folder, const QString& name) {
    const QFileInfo file(QDir(folder), name);
    QDir().mkpath(file.path());
    return file.filePath();
}

namespace {

void DrawEverything(const Folders& folders) {
    Jobs jobs;
    for (const auto list : {MusicJobs, ThemeJobs, TableJobs, EffectJobs})
        std::ranges::move(list(folders), std::back_inserter(jobs));

    std::atomic<size_t> next = 0;
    // hardware_concurrency may return 0, hence at least one worker. The workers are declared after
    // `jobs` and `next` so that they are destroyed first: if DrawPieces throws, each future's
    // destructor waits for its thread, which still uses both.
    std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            // Each next++ claims one index, so no job runs twice. A job that throws ends its own
            // worker's loop, while the other workers go on.
            for (size_t i = next++; i < jobs.size(); i = next++) jobs[i]();
        });
    }
    DrawPieces(folders);
    // get() rethrows what a job threw, which takes the error to main and its exit code 1.
    for (auto& worker : workers) worker.get();
}

void WriteResourceList(const QDir& folder) {
    QStringList entries;
    for (QDirIterator files(folder.path(), {"*.svg", "*.jpg", "*.ogg"}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();)
        entries << "<file>" + folder.relativeFilePath(files.next()) + "</file>\n";
    // Folders are read in no fixed order; sorting gives the same list for the same files.
    entries.sort();

    QSaveFile list(folder.filePath("art.qrc"));
    const QString text = "<RCC><qresource prefix=\"/art\">\n" + entries.join("") + "</qresource></RCC>\n";
    if (!list.open(QIODevice::WriteOnly) || list.write(text.toUtf8()) < 0 || !list.commit())
        throw std::runtime_error("cannot write " + list.fileName().toStdString());
}

}  // namespace
}  // namespace tavlo::art

int main(int argc, char** argv) try {
    // This must come before the application object, which loads its platform plugin when
    // constructed. The offscreen one needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 4) throw std::runtime_error("usage: tavlo-art BUILT_IN_FOLDER SERVED_FOLDER ICON_FOLDER");

    tavlo::art::DrawEverything({.builtIn = arguments[1], .served = arguments[2], .icons = arguments[3]});
    tavlo::art::WriteResourceList(arguments[1]);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "tavlo-art: " << error.what() << '\n';
    return 1;
}
