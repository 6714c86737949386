/*
 * Turns each entry of a backdrop table into one job that paints a fresh canvas, writes the
 * full-size JPEG to the served folder and then a small or full-size copy to the built-in one.
 */
#include "backdrops/backdrop.h"

#include "backdrops/canvas.h"

#include <stdexcept>

namespace tavlo::art {
namespace {

constexpr int smallWidth = 480;
constexpr int quality = 90;  // any lower and the dark gradients show bands

void Save(const QImage& picture, const QString& path) {
    if (!picture.save(path, "JPEG", quality)) throw std::runtime_error("cannot write " + path.toStdString());
}

}  // namespace

Jobs BackdropJobs(std::span<const Backdrop> backdrops, const QString& name, const Folders& folders) {
    Jobs jobs;
    for (const Backdrop& backdrop : backdrops) {
        const QString file = name.arg(backdrop.number);
        // The entry and both paths are captured by value, so the job outlives the loop; the number
        // also seeds the canvas, so renumbering changes the picture.
        jobs.emplace_back(
            [backdrop, served = OutputPath(folders.served, file), builtIn = OutputPath(folders.builtIn, file)] {
                Canvas canvas(static_cast<unsigned>(backdrop.number));
                backdrop.paint(canvas);
                const QImage& full = canvas.Picture();
                Save(full, served);
                const bool small = backdrop.builtIn == Backdrop::BuiltIn::Small;
                Save(small ? full.scaledToWidth(smallWidth, Qt::SmoothTransformation) : full, builtIn);
            });
    }
    return jobs;
}

}  // namespace tavlo::art
