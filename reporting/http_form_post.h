#pragma once
// The HTTP report's form post, written for this one job: HTTP/1.0, a form-encoded body, the
// cookies the site sets kept for the process and sent back, one deadline for the whole request
// (a dead or slow site cannot hold the program), no redirect followed (the form carries a
// password that goes to the configured site only), no proxy. The reply is read through a fixed
// buffer and dropped.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct HttpFormField {
    std::string name;
    std::string value;
};

struct HttpUrl {
    std::string host;  // as written in the address (a name or a numeric address)
    std::uint16_t port = 80;
    std::string target = "/";  // path and query
};

// Splits "http://host[:port][/path[?query]]"; false for any other scheme, an empty or
// malformed host or port, or bytes that do not belong in an address (blanks, line breaks).
bool ParseHttpUrl(const std::string& url, HttpUrl& out);

// A query value: letters, digits and "-._~" stay, every other byte becomes "%XX".
std::string PercentEncodeQueryValue(std::string_view value);
// A form value: letters and digits stay, a blank becomes "+", every other byte "%XX".
std::string FormEncode(std::string_view value);
// Each field as name "=" encoded value "&", in order; the body ends with that last "&".
std::string FormBody(const std::vector<HttpFormField>& fields);

// The cookies one site has set, by name; a bounded number of bounded size.
class HttpCookieJar {
  public:
    // Takes a Set-Cookie header's value from host ("name=value; attributes").
    void Take(const std::string& host, std::string_view setCookie);
    // The Cookie header's value for host, "" when it has set none.
    std::string HeaderFor(const std::string& host) const;

  private:
    struct Cookie {
        std::string host, name, value;
    };
    std::vector<Cookie> cookies_;
};

// The request's bytes: the request line, the three fixed headers, Host, Content-Length, the
// cookies when there are any, and the body.
std::string BuildFormPostRequest(const HttpUrl& url, const std::string& body,
                                 const std::string& cookies);

struct HttpReplyHead {
    int status = 0;  // 0 when the reply has no valid status line
    std::vector<std::string> setCookies;
    std::size_t headSize = 0;      // up to the blank line and with it; 0 while incomplete
    long long contentLength = -1;  // -1 when the reply names none
};
// Reads the status and the Set-Cookie values from the head of a reply (the bytes up to the
// blank line, or as much of them as arrived).
HttpReplyHead ParseHttpReplyHead(std::string_view head);

class HttpFormPost {
  public:
    int TimeoutMs = 5000;  // from the start of the connection to the reply's last byte

    // Posts the fields to url. Raises ProgramError when the address is not an http address,
    // the host is unknown, no connection can be made, the deadline passes, the reply is not
    // HTTP, or its status is not a success (a redirect included). The error names the site,
    // never the form's values.
    void Post(const std::string& url, const std::vector<HttpFormField>& fields);

  private:
    HttpCookieJar cookies_;
};
