// SPDX-License-Identifier: GPL-3.0-or-later
// The hand-over frames: however the bytes are cut into reads, the reader gives
// the same frames, and frames that were sent come out whole and in order.
#include "FuzzCheck.h"
#include "platform/handover/HandoverWire.h"

#include <fuzzer/FuzzedDataProvider.h>
#include <vector>

using namespace zephyr::platform;

namespace {

struct Received {
    std::vector<std::string> frames;
    bool broken = false;
    bool operator==(const Received&) const = default;
};

// Feeds `stream` in the given read sizes (the rest in one read), taking frames
// as they complete, the way the server does after each read.
Received receive(std::string_view stream, const std::vector<std::size_t>& reads) {
    FrameReader reader;
    Received got;
    auto drain = [&] {
        while (auto frame = reader.next()) got.frames.push_back(std::move(*frame));
    };
    std::size_t at = 0;
    for (std::size_t n : reads) {
        n = std::min(n, stream.size() - at);
        reader.append(stream.substr(at, n));
        at += n;
        drain();
    }
    reader.append(stream.substr(at));
    drain();
    got.broken = reader.broken();
    if (got.broken) FUZZ_CHECK(!reader.next());
    return got;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    std::vector<std::size_t> reads(in.ConsumeIntegralInRange<std::size_t>(0, 16));
    for (auto& n : reads) n = in.ConsumeIntegralInRange<std::size_t>(0, 64);

    if (in.ConsumeBool()) {
        // Frames as a copy sends them. No command line holds a NUL byte: a
        // frame with one ends the connection, and nothing after it is read.
        Received expected;
        std::string stream;
        for (int count = 0; in.remaining_bytes() > 0 && count < 8; ++count) {
            std::string payload = in.ConsumeRandomLengthString(128);
            stream += encodeFrame(payload);
            if (payload.find('\0') != std::string::npos) expected.broken = true;
            if (!expected.broken) expected.frames.push_back(std::move(payload));
        }
        FUZZ_CHECK(receive(stream, reads) == expected);
        return 0;
    }
    // Whatever a peer writes: cutting it differently changes nothing.
    const std::string stream = in.ConsumeRemainingBytesAsString();
    const Received got = receive(stream, reads);
    FUZZ_CHECK(got == receive(stream, {}));
    for (const auto& frame : got.frames) FUZZ_CHECK(frame.size() <= kMaxFrame);
    return 0;
}
