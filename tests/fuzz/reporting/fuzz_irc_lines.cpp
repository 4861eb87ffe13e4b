// What a hostile IRC server can send: the client's line reader and its conversation over any
// bytes, fed in pieces as the network delivers them. Every answer must stay one safe line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "reporting/irc_protocol.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    IrcProtocol protocol({"NHL09PKW", "NHL09PKW_1", "NHL09PKWiRCClient", "NHL09_PKW", "e"},
                         "127.0.0.1");
    IrcLineReader reader;
    // The first byte sets the size of the pieces the stream arrives in.
    const std::size_t piece = bytes.empty() ? 1 : std::size_t(std::uint8_t(bytes[0])) % 64 + 1;
    while (!bytes.empty()) {
        const std::string_view chunk = bytes.substr(0, piece);
        bytes.remove_prefix(chunk.size());
        reader.Feed(chunk);
        std::string line;
        while (reader.Next(line)) {
            if (line.size() > IrcLineReader::kLimit) std::abort();
            const IrcProtocol::Reply reply = protocol.OnLine(line);
            for (const std::string& out : reply.send) {
                if (out.size() > kIrcMaxLine) std::abort();
                if (out.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos)
                    std::abort();
            }
        }
    }
    return 0;
}
