/*
 * Answers chat requests over HTTP from a personas file loaded once in the constructor. A POST goes
 * through the handler set up by Install to Answer, which checks the access value, the body and the
 * character, then tries triggers, the greeting, keyword rules and the fallback in that order.
 * Answer only decides what should happen; the handler carries out delays, cut replies and dropped
 * connections. The mutex guards the session counts, the answer counts and the stopping flag, which
 * handlers share with Stop and Answered. Bind must succeed before Serve, and Start does both.
 */
#include "platform/servers/chat/ChatServer.h"

#include <sys/socket.h>
#include <netinet/in.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <httplib.h>

#include "engine/json/JsonParse.h"
#include "engine/text/Strings.h"

namespace platform::servers::chat {
namespace {

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Thrown out of the constructor, so a server without its personas file is never built.
    if (!in) throw std::runtime_error("Cannot read " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Equal texts, compared in time that does not depend on where they differ.
bool SameSecret(const std::string& a, const std::string& b) {
    // A length difference is noted at the start, and the loop runs over the longer text with zeros
    // in place of the missing bytes. Since |= only adds bits, a later match cannot clear an
    // earlier difference: "ab" against "abc" starts at 1 and stays nonzero.
    unsigned char diff = a.size() == b.size() ? 0 : 1;
    const std::string& longer = a.size() >= b.size() ? a : b;
    for (size_t i = 0; i < longer.size(); ++i) {
        const unsigned char x = i < a.size() ? static_cast<unsigned char>(a[i]) : 0;
        const unsigned char y = i < b.size() ? static_cast<unsigned char>(b[i]) : 0;
        diff |= static_cast<unsigned char>(x ^ y);
    }
    return diff == 0;
}

// FNV-1a: the line a session gets depends on its id and its count only.
uint64_t Pick(const std::string& session, int count) {
    uint64_t hash = 1469598103934665603ull;
    auto mix = [&](unsigned char c) {
        hash ^= c;
        hash *= 1099511628211ull;
    };
    for (unsigned char c : session) mix(c);
    // The count goes in as four bytes, lowest first, so the result does not depend on the
    // machine's byte order.
    for (int i = 0; i < 4; ++i) mix(static_cast<unsigned char>((count >> (8 * i)) & 0xff));
    return hash;
}

std::string Lower(const std::string& text) { return engine::ToLowerInvariant(text); }

// The keyword as a word of the line: "hi" is not found in "this".
bool HasWord(const std::string& line, const std::string& word) {
    auto letter = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    // A match inside a longer word is passed over and the search resumes one character on. In
    // "this hi" the first "hi" is at 1 with the letter t before it; the next is at 5, after a
    // space and at the end of the line, so it counts. Digits count as letters here. The caller
    // leaves out empty words.
    for (size_t at = line.find(word); at != std::string::npos; at = line.find(word, at + 1)) {
        const size_t end = at + word.size();
        if ((at == 0 || !letter(line[at - 1])) && (end >= line.size() || !letter(line[end]))) return true;
    }
    return false;
}

// The language the hint names: "Use <language> as your primary language for the response."
std::string HintLanguage(const std::string& question) {
    static const std::string kBefore = "Use ", kAfter = " as your primary language";
    // Searching from the end finds the last hint, so similar words typed earlier by the player do
    // not win. In "[Use German as your primary language" the second part is at 11 and "Use " at 1,
    // so six characters from 5 are taken: "German". Without a hint the language is English.
    const auto at = question.rfind(kAfter);
    if (at == std::string::npos) return "English";
    const auto start = question.rfind(kBefore, at);
    if (start == std::string::npos) return "English";
    return question.substr(start + kBefore.size(), at - start - kBefore.size());
}

// The player's line: the question without its hint block "[...]" at the end.
std::string PlayerLine(const std::string& question) {
    // Only the last bracket block goes, and only when the question ends with "]". "Hello [Use
    // German...]" gives "Hello " with its space, while "Hello [there] friend" is returned whole.
    const auto open = question.rfind('[');
    if (open == std::string::npos || question.empty() || question.back() != ']') return question;
    return question.substr(0, open);
}

std::string TextReply(const std::string& text) { return nlohmann::json{{"text", text}}.dump(); }

// Closes the connection a request came on, so the client gets no answer at all.
void DropConnection(const httplib::Request& request, int serverPort) {
    // The connection is found by its two ports: the local one must be the server's and the remote
    // one the request's. The scan starts above the three standard streams.
    for (int fd = 3; fd < 4096; ++fd) {
        sockaddr_storage local{}, peer{};
        socklen_t localSize = sizeof local, peerSize = sizeof peer;
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localSize) != 0) continue;
        // The listening socket has the server's port too, but it has no peer, so it is skipped
        // here.
        if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerSize) != 0) continue;
        auto portOf = [](const sockaddr_storage& a) -> int {
            if (a.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(a).sin_port);
            if (a.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(a).sin6_port);
            return -1;
        };
        if (portOf(local) == serverPort && portOf(peer) == request.remote_port) {
            // The descriptor is shut down but not closed, because the HTTP library still owns it
            // and closes it itself. Closing it here could free the number for another connection
            // before the library is done with it.
            shutdown(fd, SHUT_RDWR);
            return;
        }
    }
}

}  // namespace

ChatServer::ChatServer(ChatServerOptions options) : options_(std::move(options)) {
    // Checked before the file is read, so an empty access value can never match a request that has
    // no Authorization header.
    if (options_.accessValue.empty()) throw std::runtime_error("The chat server needs an access value");
    std::string reason;
    personas_ = engine::TryParseJson(ReadFile(options_.personasFile), &reason);
    if (personas_.is_discarded() || !personas_.is_object() || !personas_.contains("characters") ||
        !personas_["characters"].is_object())
        throw std::runtime_error("Personas file " + options_.personasFile.string() + " is not a personas object" +
                                 (reason.empty() ? "" : " (" + reason + ")"));
    // Triggers are optional; an empty array lets Answer loop over them without a check. Characters
    // are required.
    if (!personas_.contains("triggers") || !personas_["triggers"].is_array())
        personas_["triggers"] = nlohmann::json::array();
    server_ = std::make_unique<httplib::Server>();
    Install();
}

// Destroying a thread that is still joinable ends the program, so it is stopped and joined first.
// A second Stop finds nothing left to join.
ChatServer::~ChatServer() { Stop(); }

// Lines map a language to one text or to a list of texts. An unknown language falls back to
// English, and anything missing or of the wrong type gives an empty string. With three texts, a
// pick of 7 takes index 1.
std::string ChatServer::Line(const nlohmann::json& lines, const std::string& language, uint64_t pick) const {
    if (!lines.is_object()) return "";
    auto it = lines.find(language);
    if (it == lines.end()) it = lines.find("English");
    if (it == lines.end()) return "";
    if (it->is_string()) return it->get<std::string>();
    if (!it->is_array() || it->empty()) return "";
    const auto& line = (*it)[static_cast<size_t>(pick % it->size())];
    return line.is_string() ? line.get<std::string>() : "";
}

ChatAnswer ChatServer::Answer(const std::string& characterKey, const std::string& authorization,
                              const std::string& body) {
    // Every return below goes through this counter. Plain replies count under their status, while
    // dropped, cut and slow ones count under 0, even though a slow one is sent with 200. It takes
    // the lock, which is not recursive, so it must not be called with the lock held.
    auto answer = [this](ChatAnswer a) {
        std::lock_guard guard(lock_);
        ++answered_[a.kind == ChatAnswer::Kind::Reply ? a.status : 0];
        return a;
    };
    // Requests refused here, or by the body and character checks below, do not touch the session
    // count and so do not use up a greeting.
    if (!SameSecret(authorization, options_.accessValue))
        return answer({ChatAnswer::Kind::Reply, 401, R"({"error":"unauthorized"})"});
    const auto request = engine::TryParseJson(body);
    if (request.is_discarded() || !request.is_object() || !request.contains("question") ||
        !request["question"].is_string())
        return answer({ChatAnswer::Kind::Reply, 400, R"({"error":"the body needs a question"})"});
    const auto& characters = personas_["characters"];
    auto persona = characters.find(characterKey);
    if (persona == characters.end()) return answer({ChatAnswer::Kind::Reply, 404, R"({"error":"no such character"})"});

    const std::string question = request["question"].get<std::string>();
    // The line, trigger phrases and keywords are all lowered, so matching ignores case.
    const std::string line = Lower(PlayerLine(question));
    std::string language = HintLanguage(question);
    // A language named as it names itself ("العربية") answers as its line key ("Arabic").
    if (auto languages = personas_.find("languages"); languages != personas_.end() && languages->is_object())
        for (const auto& [key, names] : languages->items())
            if (names.is_array())
                for (const auto& name : names)
                    if (name.is_string() && name.get<std::string>() == language) language = key;
    // Requests without a session id share one count per character.
    std::string session = characterKey;
    if (request.contains("overrideConfig") && request["overrideConfig"].is_object() &&
        request["overrideConfig"].contains("sessionId") && request["overrideConfig"]["sessionId"].is_string())
        session = request["overrideConfig"]["sessionId"].get<std::string>();
    int count = 0;
    {
        std::lock_guard guard(lock_);
        // The count is read and raised under one lock, so two requests at once in a session get
        // different numbers. The first gets 0. Lines that hit a trigger are counted too, so a
        // trigger on the first line means the session gets no greeting later.
        count = sessionCounts_[session]++;
    }

    // Triggers come before the greeting, so they work on a session's first line as well. The first
    // match in file order wins, and a phrase may match inside a word, unlike a keyword.
    for (const auto& trigger : personas_["triggers"]) {
        const std::string phrase = Lower(trigger.value("phrase", std::string()));
        // An empty phrase would be found in any line, so it is skipped.
        if (phrase.empty() || line.find(phrase) == std::string::npos) continue;
        const std::string kind = trigger.value("answer", std::string("text"));
        // The body goes out as written in the personas file, without the {"text": ...} wrapper, so
        // it need not be valid JSON.
        if (kind == "raw") return answer({ChatAnswer::Kind::Reply, 200, trigger.value("body", std::string())});
        if (kind == "status")
            return answer({ChatAnswer::Kind::Reply, trigger.value("status", 500), trigger.value("body", std::string())});
        if (kind == "drop") return answer({ChatAnswer::Kind::DropConnection, 0, ""});
        if (kind == "cut") return answer({ChatAnswer::Kind::CutReply, 200, TextReply("This reply is cut short")});
        if (kind == "slow") return answer({ChatAnswer::Kind::Slow, 200, TextReply(trigger.value("text", std::string()))});
        // An answer kind that is not listed above is treated as plain text.
        return answer({ChatAnswer::Kind::Reply, 200, TextReply(trigger.value("text", std::string()))});
    }

    const uint64_t pick = Pick(session, count);
    // The first line gets the greeting whatever it says. A character without one goes straight to
    // the rules.
    if (count == 0 && persona->contains("greeting"))
        return answer({ChatAnswer::Kind::Reply, 200, TextReply(Line((*persona)["greeting"], language, pick))});
    if (persona->contains("rules") && (*persona)["rules"].is_array()) {
        // Rules and their keywords are tried in file order, and the first keyword found as a word
        // decides the reply.
        for (const auto& rule : (*persona)["rules"]) {
            if (!rule.contains("keywords") || !rule["keywords"].is_array()) continue;
            for (const auto& keyword : rule["keywords"]) {
                if (!keyword.is_string()) continue;
                const std::string word = Lower(keyword.get<std::string>());
                if (!word.empty() && HasWord(line, word))
                    return answer({ChatAnswer::Kind::Reply, 200, TextReply(Line(rule.value("replies", nlohmann::json()), language, pick))});
            }
        }
    }
    // A character without a fallback passes null, which Line turns into an empty text, still sent
    // with 200.
    return answer({ChatAnswer::Kind::Reply, 200, TextReply(Line(persona->value("fallback", nlohmann::json()), language, pick))});
}

// Status 0 gives the dropped, cut and slow answers. Looking up with find avoids adding an entry
// for a status not seen yet.
int ChatServer::Answered(int status) const {
    std::lock_guard guard(lock_);
    auto it = answered_.find(status);
    return it == answered_.end() ? 0 : it->second;
}

void ChatServer::Install() {
    // The pattern admits only letters, digits, "_" and "-" in the key; other paths do not reach
    // this handler.
    server_->Post(R"(/chat/([A-Za-z0-9_\-]+))", [this](const httplib::Request& req, httplib::Response& res) {
        const ChatAnswer a = Answer(req.matches[1], req.get_header_value("Authorization"), req.body);
        switch (a.kind) {
            case ChatAnswer::Kind::DropConnection:
                DropConnection(req, port_);
                res.status = 500;
                return;
            case ChatAnswer::Kind::CutReply: {
                // Announces the whole length, sends half and closes.
                auto body = std::make_shared<std::string>(a.body);
                // The provider runs after this handler has returned, so it shares ownership of the
                // text instead of pointing into the local answer.
                res.set_content_provider(body->size(), "application/json",
                                         [body](size_t offset, size_t, httplib::DataSink& sink) {
                                             // The first call starts at offset 0 and sends half:
                                             // 17 of the 34 bytes announced. The next call starts
                                             // at 17, and returning false ends the transfer there.
                                             if (offset > 0) return false;
                                             sink.write(body->data(), body->size() / 2);
                                             return true;
                                         });
                return;
            }
            case ChatAnswer::Kind::Slow: {
                std::unique_lock guard(lock_);
                // Waiting releases the lock, so other requests are still answered meanwhile. The
                // condition keeps a stray wake-up from ending the delay early, and makes the wait
                // return at once if Stop has already run.
                stopped_.wait_for(guard, std::chrono::duration<double>(options_.slowReplySeconds), [this] { return stopping_; });
                break;
            }
            case ChatAnswer::Kind::Reply: break;
        }
        res.status = a.status;
        res.set_content(a.body, "application/json");
    });
}

bool ChatServer::Bind(const std::string& host, int port) {
    // A failed bind leaves -1 here. The handler and EndpointUrl both use this port, so it has to
    // be known before serving.
    port_ = port == 0 ? server_->bind_to_any_port(host) : (server_->bind_to_port(host, port) ? port : -1);
    return port_ > 0;
}

void ChatServer::Serve() { server_->listen_after_bind(); }

bool ChatServer::Start(const std::string& host, int port) {
    // Binding on the caller's thread lets a failure be returned directly, and the port is known as
    // soon as Start returns.
    if (!Bind(host, port)) return false;
    thread_ = std::thread([this] { Serve(); });
    return true;
}

void ChatServer::Stop() {
    {
        // Setting the flag under the lock keeps a slow handler from testing it, missing the
        // notification and then sleeping out its full delay.
        std::lock_guard guard(lock_);
        stopping_ = true;
    }
    // Slow handlers are woken before the join, which would otherwise wait for them.
    stopped_.notify_all();
    if (server_) server_->stop();
    if (thread_.joinable()) thread_.join();
}

std::string ChatServer::EndpointUrl(const std::string& characterKey) const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/chat/" + characterKey;
}

}  // namespace platform::servers::chat
