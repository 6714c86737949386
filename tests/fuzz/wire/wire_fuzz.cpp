// One frame off the socket, as the server and the client each read it. Both must refuse it with a DecodeError, which
// is all that they catch, or read it as a message that writes back to a frame that reads the same.
#include "fuzz/fuzz_entry.h"
#include "platform/wire/cbor.h"
#include "platform/wire/messages.h"
#include "platform/wire/patch.h"
#include "platform/wire/tree.h"

namespace tavlo::fuzz {
namespace {

using namespace wire;

template <typename Message, typename Decode>
void ExpectRewrites(const Message& message, Decode decode) {
    const QByteArray again = Encode(message);
    Expect(Encode(decode(again)) == again, "a message reads back otherwise");
}

// Refusals are answers; anything else that the server's first look throws would go unanswered.
template <typename Look>
void Refusable(Look look) {
    try {
        look();
    } catch (const Refusal&) {
    } catch (const DecodeError&) {
    }
}

// What the server makes of a write before it touches the store.
void Plan(const Operation& operation) {
    const Instant now;
    if (const auto* set = std::get_if<SetTree>(&operation)) {
        Refusable([&] { PlanSet(set->path, set->value, now); });
    } else if (const auto* update = std::get_if<UpdateTree>(&operation)) {
        Refusable([&] { PlanUpdate(update->path, update->updates, now); });
    } else if (const auto* later = std::get_if<SetOnDisconnect>(&operation)) {
        Refusable([&] { PlanSet(later->path, later->value, now); });
    } else if (const auto* commit = std::get_if<Commit>(&operation)) {
        const Value before = ValueMap{{"a", ValueMap{{"b", 1}}}, {"list", ValueList{1, "x"}}};
        for (const DocumentWrite& write : commit->writes) {
            Refusable([&] {
                CheckDocumentPath(write.path);
                ApplyWrite(before, write, now);
                ApplyWrite(Value(), write, now);
            });
        }
    }
}

void ReadAsServer(const QByteArray& frame) {
    Request request;
    try {
        request = DecodeRequest(frame);
    } catch (const DecodeError&) {
        return;
    }
    ExpectRewrites(request, DecodeRequest);
    Plan(request.operation);
}

// What the client makes of a message: it patches its copy of a listened value and reads replies as documents. It keeps
// the maps that it has decoded from one frame to the next.
void ReadAsClient(const QByteArray& frame) {
    static CborMemo decoded;
    const auto decode = [](const QByteArray& bytes) { return DecodeServerMessage(bytes, &decoded); };
    ServerMessage message;
    try {
        message = decode(frame);
    } catch (const DecodeError&) {
        return;
    }
    ExpectRewrites(message, decode);
    if (const auto* event = std::get_if<Event>(&message)) {
        Value listened;
        Refusable([&] { ApplyPatch(listened, event->patch); });
        Refusable([&] { ToDeliveredForm(listened); });
    } else if (const auto* reply = std::get_if<Reply>(&message)) {
        Refusable([&] { ToDocument(reply->value); });
        Refusable([&] { InQueryOrder(reply->value, "q"); });
    } else if (const auto* heard = std::get_if<VoiceHeard>(&message)) {
        UnpackVoiceFrame(heard->frame);
    }
}

void ReadValue(const QByteArray& bytes) {
    Value value;
    try {
        value = FromCbor(bytes);
    } catch (const DecodeError&) {
        return;
    }
    Expect(FromCbor(ToCbor(value)) == value, "a value reads back otherwise");
}

}  // namespace
}  // namespace tavlo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tavlo::fuzz;
    const QByteArray frame = BytesOf(data, size);
    ReadValue(frame);
    ReadAsServer(frame);
    ReadAsClient(frame);
    return 0;
}
