#include "reporting/http_form_post.h"

#include "platform/net/tcp_socket.h"
#include "platform/net/wait_slices.h"
#include "platform/os/program_error.h"
#include "platform/os/text_codec.h"

namespace {

constexpr char kHex[] = "0123456789ABCDEF";
constexpr std::size_t kHeadLimit = 16 * 1024;  // reply bytes looked at; the rest is dropped
// At most this many cookies are kept across all hosts; kCookieSize caps one name=value pair in
// bytes.
constexpr std::size_t kCookieLimit = 32;
constexpr std::size_t kCookieSize = 4096;

bool IsAlnum(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

void AppendEscaped(std::string& out, unsigned char c) {
    out += '%';
    out += kHex[c >> 4];
    out += kHex[c & 15];
}

bool EqualNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && LowerAscii(std::string(a)) == LowerAscii(std::string(b));
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

bool IsHostByte(unsigned char c) {
    return IsAlnum(c) || c == '.' || c == '-' || c == '_' || c == ':' || c == '[' || c == ']';
}

}  // namespace

bool ParseHttpUrl(const std::string& url, HttpUrl& out) {
    constexpr std::string_view kScheme = "http://";
    if (url.size() < kScheme.size() || !EqualNoCase(url.substr(0, kScheme.size()), kScheme))
        return false;
    std::string_view rest = std::string_view(url).substr(kScheme.size());
    // The authority ends at the first '/' or '?'. Everything from there on is the request target,
    // which may hold no control bytes, spaces or DEL.
    const std::size_t slash = rest.find_first_of("/?");
    std::string_view authority = rest.substr(0, slash);
    std::string_view target = slash == std::string_view::npos ? "" : rest.substr(slash);
    for (unsigned char c : target) {
        if (c <= ' ' || c == 0x7F) return false;
    }
    for (unsigned char c : authority) {
        if (!IsHostByte(c)) return false;
    }
    HttpUrl parsed;
    // The last colon splits off the port, except inside brackets. In "[::1]:8080" the byte before
    // it is ']', so the port is 8080 and the host "::1". In "[::1]" that byte is ':', so no port
    // is taken and the port keeps HttpUrl's default.
    const std::size_t colon = authority.rfind(':');
    const bool bracketed = !authority.empty() && authority.front() == '[';
    if (colon != std::string_view::npos && (!bracketed || authority[colon - 1] == ']')) {
        const std::string_view port = authority.substr(colon + 1);
        // At most five digits, so value cannot overflow before the 65535 check.
        if (port.empty() || port.size() > 5) return false;
        unsigned value = 0;
        for (char c : port) {
            if (c < '0' || c > '9') return false;
            value = value * 10 + unsigned(c - '0');
        }
        if (value == 0 || value > 65535) return false;
        parsed.port = std::uint16_t(value);
        authority = authority.substr(0, colon);
    }
    if (bracketed) {
        if (authority.size() < 3 || authority.back() != ']') return false;
        authority = authority.substr(1, authority.size() - 2);
    }
    if (authority.empty()) return false;
    parsed.host = std::string(authority);
    parsed.target = target.empty() ? "/" : std::string(target);
    if (parsed.target.front() == '?') parsed.target.insert(0, "/");
    out = parsed;
    return true;
}

std::string PercentEncodeQueryValue(std::string_view value) {
    std::string out;
    for (unsigned char c : value) {
        // Only letters, digits and -._~ pass; every other byte, UTF-8 included, becomes %XX with
        // upper-case hex.
        if (IsAlnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += char(c);
        } else {
            AppendEscaped(out, c);
        }
    }
    return out;
}

std::string FormEncode(std::string_view value) {
    std::string out;
    for (unsigned char c : value) {
        // Stricter than PercentEncodeQueryValue: only letters and digits pass, space becomes '+',
        // and -._~ are escaped too.
        if (IsAlnum(c)) {
            out += char(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            AppendEscaped(out, c);
        }
    }
    return out;
}

std::string FormBody(const std::vector<HttpFormField>& fields) {
    std::string body;
    // Names go in as given, without encoding. Every field is followed by '&', so a non-empty body
    // ends with one, and no fields give an empty body.
    for (const HttpFormField& field : fields)
        body += field.name + "=" + FormEncode(field.value) + "&";
    return body;
}

void HttpCookieJar::Take(const std::string& host, std::string_view setCookie) {
    // Only the name=value before the first ';' is kept; attributes such as path or expiry are
    // dropped.
    const std::string_view pair = TrimBlanks(setCookie.substr(0, setCookie.find(';')));
    const std::size_t equals = pair.find('=');
    if (equals == std::string_view::npos || equals == 0 || pair.size() > kCookieSize) return;
    const std::string name(TrimBlanks(pair.substr(0, equals)));
    const std::string value(TrimBlanks(pair.substr(equals + 1)));
    // Cookies are keyed by host and name. A repeated one replaces the value in place, and a new
    // one past the limit is dropped.
    for (Cookie& cookie : cookies_) {
        if (cookie.host == host && cookie.name == name) {
            cookie.value = value;
            return;
        }
    }
    if (cookies_.size() < kCookieLimit) cookies_.push_back({host, name, value});
}

std::string HttpCookieJar::HeaderFor(const std::string& host) const {
    std::string header;
    for (const Cookie& cookie : cookies_) {
        if (cookie.host != host) continue;
        if (!header.empty()) header += "; ";
        header += cookie.name + "=" + cookie.value;
    }
    return header;
}

std::string BuildFormPostRequest(const HttpUrl& url, const std::string& body,
                                 const std::string& cookies) {
    // A host holding a colon is written in brackets, the form ParseHttpUrl accepts; port 80 is
    // left out of Host.
    const bool v6 = url.host.find(':') != std::string::npos;
    std::string host = v6 ? "[" + url.host + "]" : url.host;
    if (url.port != 80) host += ":" + std::to_string(url.port);
    std::string request = "POST " + url.target + " HTTP/1.0\r\n";
    request += "Content-Type: application/x-www-form-urlencoded\r\n";
    request += "Accept: text/html, */*\r\n";
    request += "User-Agent: Mozilla/3.0 (compatible; Indy Library)\r\n";
    request += "Host: " + host + "\r\n";
    request += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    // Cookie values come from the site: a line break in one must not start a header.
    if (!cookies.empty() && cookies.find_first_of("\r\n") == std::string::npos)
        request += "Cookie: " + cookies + "\r\n";
    request += "\r\n";
    return request + body;
}

HttpReplyHead ParseHttpReplyHead(std::string_view head) {
    HttpReplyHead reply;
    // headSize is set only once the blank line is present; Post checks that it is above zero to
    // know the head is complete.
    const std::size_t end = head.find("\r\n\r\n");
    if (end != std::string_view::npos) {
        reply.headSize = end + 4;
        head = head.substr(0, end);
    }
    bool first = true;
    while (!head.empty()) {
        const std::size_t eol = head.find('\n');
        std::string_view line = head.substr(0, eol);
        head.remove_prefix(eol == std::string_view::npos ? head.size() : eol + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (first) {
            // A malformed status line ends parsing before status is set, so no header after it is
            // read either.
            first = false;
            // "HTTP/1.x NNN reason"
            if (line.size() < 12 || line.substr(0, 7) != "HTTP/1." || line[8] != ' ') break;
            int status = 0;
            for (std::size_t i = 9; i < 12; ++i) {
                if (line[i] < '0' || line[i] > '9') return reply;
                status = status * 10 + (line[i] - '0');
            }
            if (line.size() > 12 && line[12] != ' ') break;
            reply.status = status;
            continue;
        }
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string_view name = TrimBlanks(line.substr(0, colon));
        const std::string_view value = TrimBlanks(line.substr(colon + 1));
        if (EqualNoCase(name, "Set-Cookie")) reply.setCookies.emplace_back(value);
        // Fewer than twelve digits fit a long long. Any non-digit gives -1, which Post's length
        // check never accepts. A later Content-Length line overrides an earlier one.
        if (EqualNoCase(name, "Content-Length") && !value.empty() && value.size() < 12) {
            long long length = 0;
            for (char c : value) {
                if (c < '0' || c > '9') {
                    length = -1;
                    break;
                }
                length = length * 10 + (c - '0');
            }
            reply.contentLength = length;
        }
    }
    return reply;
}

void HttpFormPost::Post(const std::string& url, const std::vector<HttpFormField>& fields) {
    HttpUrl where;
    if (!ParseHttpUrl(url, where))
        throw ProgramError("The report address is not an http:// address");
    const std::string site = "The report site " + where.host;
    // Connect gets the full TimeoutMs; sending and reading get what is left of the same deadline.
    const net::Deadline deadline(TimeoutMs);
    const std::string timedOut =
        site + " did not answer within " + std::to_string(TimeoutMs / 1000) + " seconds";
    net::TcpSocket socket;
    std::string error;
    if (!socket.Connect(where.host, where.port, TimeoutMs, &error)) {
        if (deadline.Passed()) throw ProgramError(timedOut);
        throw ProgramError(site + " cannot be reached: " + error);
    }
    const std::string request =
        BuildFormPostRequest(where, FormBody(fields), cookies_.HeaderFor(where.host));
    const net::IoStatus sent = socket.SendAll(request, deadline.Remaining());
    if (sent == net::IoStatus::TimedOut) throw ProgramError(timedOut);
    if (sent != net::IoStatus::Ok) throw ProgramError(site + " closed the connection");

    std::string head;
    std::size_t received = 0;
    char buffer[4096];
    for (;;) {
        if (deadline.Passed()) throw ProgramError(timedOut);
        const net::ReadResult got = socket.Receive(buffer, sizeof buffer, deadline.Remaining());
        if (got.status == net::IoStatus::Closed) break;
        if (got.status == net::IoStatus::TimedOut) throw ProgramError(timedOut);
        if (got.status == net::IoStatus::Failed)
            throw ProgramError(site + " closed the connection");
        // received counts every byte while head keeps at most kHeadLimit, so a long body counts
        // toward the length check without being stored.
        received += got.bytes;
        if (head.size() < kHeadLimit)
            head.append(buffer, std::min(got.bytes, kHeadLimit - head.size()));
        // A site that keeps the connection open after its whole reply has answered all the same.
        const HttpReplyHead sofar = ParseHttpReplyHead(head);
        // Example: headSize 100 and Content-Length 20 stop the loop once 120 bytes have come,
        // without waiting for the close.
        if (sofar.headSize > 0 && sofar.contentLength >= 0 &&
            received >= sofar.headSize + std::size_t(sofar.contentLength)) {
            break;
        }
    }
    const HttpReplyHead reply = ParseHttpReplyHead(head);
    if (reply.status == 0) throw ProgramError(site + " did not answer in HTTP");
    // Cookies are taken from any HTTP reply before its status is judged, so an error or redirect
    // reply still sets them.
    for (const std::string& cookie : reply.setCookies)
        cookies_.Take(where.host, cookie);
    if (reply.status >= 300 && reply.status < 400) {
        throw ProgramError(site + " answered " + std::to_string(reply.status) +
                           ", a redirect: the report is not sent elsewhere");
    }
    if (reply.status < 200 || reply.status >= 300)
        throw ProgramError(site + " answered with the error " + std::to_string(reply.status));
}
