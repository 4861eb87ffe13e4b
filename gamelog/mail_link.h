#pragma once
// The "MailTo:" link that starts an e-mail to the opponent with the log to attach named in its
// body.

#include <optional>
#include <string>

// Every byte but ASCII letters, digits, "-", ".", "_" and "~" as "%" and two upper-case hex
// digits (the bytes of an ANSI text, so a blank is "%20" and "é" is "%E9").
std::string PercentEncode(const std::string& bytes);

// The link for the game kind ("NHL09" or "NHL2004") with the log's name or path (ANSI) in its
// body; nullopt for any other kind.
std::optional<std::string> GameLogMailLink(const std::string& gameKind,
                                           const std::string& logText);
