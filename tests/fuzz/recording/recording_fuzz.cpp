// A file from the recordings folder of an old release. It is read whole into memory, and must be refused with a
// DecodeError, which is all that the list of recordings catches, or read as a recording.
#include "core/recordings/recorded_match.h"
#include "fuzz/fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        tavlo::RecordedMatch::Read(tavlo::fuzz::BytesOf(data, size));
    } catch (const tavlo::DecodeError&) {
    }
    return 0;
}
