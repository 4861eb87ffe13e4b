/*
 * Runs the IRC connection on background threads and hands its events to the GUI thread. Each
 * Connect numbers a new Session from the shared counter and runs it on a detached thread that
 * loops: connect, send the protocol's registration lines, then run a reader thread that parses
 * lines while the session thread sends queued lines, and reconnect after a pause that doubles on
 * failure. Notifications and the state reach the shared state only while the session is current
 * and not stopped, so a replaced session can finish without disturbing the newest one. The shared
 * state counts running threads so the destructor can wait for them briefly.
 */
#include "reporting/irc_client.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/net/tcp_socket.h"

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// What the client's threads and the client itself share; it outlives the client while a
// thread still runs.
struct IrcClient::Shared {
    std::mutex m;
    std::condition_variable noted;
    std::condition_variable threadsDone;
    std::deque<IrcNotification> notes;
    std::function<void()> wake;
    // Raised by each Connect; notes and state from any other session number are refused.
    unsigned current = 0;  // the connection whose notifications count
    int state = 0;         // of that connection
    // Raised before a session thread starts and lowered when its Run returns; the destructor waits
    // on it.
    int threads = 0;       // connection threads still running
};

// One connection: the attempts from Connect until the client is stopped or replaced.
struct IrcClient::Session {
    std::shared_ptr<Shared> shared;
    unsigned number = 0;
    std::string host;
    std::uint16_t port = 0;
    IrcUserInfo info;
    IrcClientTimes times;

    std::atomic<bool> stop{false};  // set under shared->m: no notification follows it
    std::mutex m;
    std::condition_variable cv;
    // Guarded by the session's m, shared by Send, Quit, the reader's automatic answers and the
    // writer loop.
    std::deque<std::string> out;  // lines waiting to be sent
    bool quit = false;            // send what waits before closing
    // Tells the writer loop that the reader has stopped, so the connection is closed.
    bool readerEnded = false;
    net::TcpSocket socket;

    void Notify(IrcNotification note);
    void SetState(int state);
    void Run();
    struct ReadOutcome {
        bool loggedIn = false;
        bool receiveFailed = false;
        bool giveUp = false;
    };
    void Read(IrcProtocol protocol, const std::atomic<bool>& readerStop, ReadOutcome& outcome);
    void PauseFor(int ms);
};

void IrcClient::Session::Notify(IrcNotification note) {
    std::function<void()> wake;
    {
        std::lock_guard lock(shared->m);
        if (stop || number != shared->current) return;
        note.connection = number;
        shared->notes.push_back(std::move(note));
        wake = shared->wake;
    }
    // The wake callback is copied under the lock and called after it is released, so a wake that
    // takes shared->m does not deadlock.
    shared->noted.notify_all();
    if (wake) wake();
}

void IrcClient::Session::SetState(int state) {
    std::lock_guard lock(shared->m);
    if (!stop && number == shared->current) shared->state = state;
}

void IrcClient::Session::PauseFor(int ms) {
    std::unique_lock lock(m);
    // StopSession notifies cv after setting stop, so a pause ends at once when the client is
    // stopped.
    cv.wait_for(lock, milliseconds(ms), [this] { return stop.load(); });
}

void IrcClient::Session::Read(IrcProtocol protocol, const std::atomic<bool>& readerStop,
                              ReadOutcome& outcome) {
    IrcLineReader lines;
    char buffer[4096];
    auto lastData = Clock::now();
    while (!readerStop && !outcome.giveUp) {
        // The 50 ms receive timeout bounds how long the reader takes to notice readerStop.
        const net::ReadResult got = socket.Receive(buffer, sizeof buffer, 50);
        if (got.status == net::IoStatus::Closed) break;
        if (got.status == net::IoStatus::Failed) {
            outcome.receiveFailed = true;
            break;
        }
        if (got.status == net::IoStatus::TimedOut) {
            // Only silence ends the connection here: with the default 300000 ms, five minutes
            // without any data from the server.
            if (Clock::now() - lastData >= milliseconds(times.idleLimitMs)) break;
            continue;
        }
        lastData = Clock::now();
        lines.Feed(std::string_view(buffer, got.bytes));
        std::string line;
        while (lines.Next(line)) {
            IrcProtocol::Reply reply = protocol.OnLine(line);
            if (!reply.send.empty()) {
                std::lock_guard lock(m);
                for (std::string& answer : reply.send) {
                    // A server that floods without reading gets no more answers.
                    if (out.size() < 2 * times.sendQueueLimit) out.push_back(std::move(answer));
                }
                cv.notify_all();
            }
            if (reply.loggedIn) {
                outcome.loggedIn = true;
                // The state is set before the notification, so a GUI reading State after LoggedIn
                // sees 2.
                SetState(2);
                Notify({0, IrcEvent::LoggedIn, "", "", "", ""});
            }
            for (IrcProtocol::Join& join : reply.joins) {
                Notify({0, IrcEvent::Join, "", std::move(join.channel), std::move(join.nick),
                        std::move(join.address)});
            }
            if (reply.giveUp) {
                outcome.giveUp = true;
                break;
            }
        }
    }
    // Set under m and notified so the writer loop leaves its wait and closes the connection.
    std::lock_guard lock(m);
    readerEnded = true;
    cv.notify_all();
}

void IrcClient::Session::Run() {
    // Each failed attempt doubles the pause up to the longest; with the defaults: 5000, 10000,
    // 20000, 40000, 60000, then 60000 ms.
    int pause = times.firstPauseMs;
    while (!stop) {
        std::string error;
        // stop is passed so a connect in progress can end early when the client is stopped.
        if (!socket.Connect(host, port, times.connectTimeoutMs, &error, &stop)) {
            // A stopped session reports nothing about the aborted attempt.
            if (stop) break;
            Notify({0, IrcEvent::ServerError, error, "", "", ""});
            Notify({0, IrcEvent::Disconnected, "", "", "", ""});
            PauseFor(pause);
            pause = std::min(pause * 2, times.longestPauseMs);
            continue;
        }
        {
            std::lock_guard lock(m);
            // Lines left from the previous connection are dropped rather than sent on the new one.
            out.clear();
            readerEnded = false;
        }
        SetState(1);
        Notify({0, IrcEvent::Connected, "", "", "", ""});
        IrcProtocol protocol(info, socket.LocalAddress());
        bool sendFailed = false;
        // Registration lines are sent here, before the reader starts; a failed send skips the
        // reader and goes straight to the close.
        for (const std::string& line : protocol.Start()) {
            if (socket.SendAll(line + "\r\n", times.sendTimeoutMs) != net::IoStatus::Ok) {
                sendFailed = true;
                break;
            }
        }
        std::atomic<bool> readerStop{false};
        ReadOutcome outcome;
        std::thread reader;
        if (!sendFailed) {
            // The reader captures readerStop, outcome and protocol by reference; the join below
            // must happen before these locals go out of scope.
            reader = std::thread([&] { Read(std::move(protocol), readerStop, outcome); });
        }
        bool quitting = false;
        {
            std::unique_lock lock(m);
            while (!sendFailed) {
                cv.wait_for(lock, milliseconds(50),
                            [this] { return !out.empty() || readerEnded || stop; });
                // After a stop, waiting lines are still sent only when Quit asked for it; the send
                // runs unlocked so Send can keep queueing.
                if (!out.empty() && (!stop || quit)) {
                    const std::string line = out.front() + "\r\n";
                    out.pop_front();
                    lock.unlock();
                    const net::IoStatus sent = socket.SendAll(line, times.sendTimeoutMs);
                    lock.lock();
                    if (sent != net::IoStatus::Ok) sendFailed = true;
                    continue;
                }
                // The loop ends only once no line is left to send, except after a stop without
                // quit, whose lines are not sent.
                if (stop || readerEnded) break;
            }
            quitting = quit;
        }
        // After the quit line the server may still answer; give it its moment.
        if (quitting && !sendFailed) std::this_thread::sleep_for(milliseconds(1));
        // Set before the join so the reader leaves within one 50 ms receive.
        readerStop = true;
        if (reader.joinable()) reader.join();
        socket.Close();
        // A stopped session ends without reporting the close: StopSession already queued the
        // disconnection.
        if (stop) break;
        SetState(0);
        if (sendFailed || outcome.receiveFailed) {
            Notify({0, IrcEvent::ServerError, sendFailed ? "send failed" : "receive failed", "", "",
                    ""});
        }
        Notify({0, IrcEvent::Disconnected, "", "", "", ""});
        // Both nicks are taken: trying again would meet the same answer.
        if (outcome.giveUp) break;
        // A connection that logged in restarts the pauses at the first one; one that did not
        // doubles the pause for the next attempt.
        if (outcome.loggedIn) pause = times.firstPauseMs;
        PauseFor(pause);
        if (!outcome.loggedIn) pause = std::min(pause * 2, times.longestPauseMs);
    }
}

IrcClient::IrcClient() : shared_(std::make_shared<Shared>()) {}

// A thread still running after the 1200 ms wait keeps the shared state alive through its own
// pointer.
IrcClient::~IrcClient() {
    StopSession(false);
    std::unique_lock lock(shared_->m);
    shared_->threadsDone.wait_for(lock, milliseconds(1200),
                                  [this] { return shared_->threads == 0; });
}

void IrcClient::SetWake(std::function<void()> wake) {
    std::lock_guard lock(shared_->m);
    shared_->wake = std::move(wake);
}

void IrcClient::Connect() {
    // The previous session is stopped first, so its late notes are refused when the number below
    // changes.
    StopSession(false);
    if (Host.empty()) return;
    auto session = std::make_shared<Session>();
    session->shared = shared_;
    session->host = Host;
    session->port = Port;
    session->info = UserInfo;
    session->times = Times;
    {
        std::lock_guard lock(shared_->m);
        // Queued notes are cleared and the state reset together with the new number, under one
        // lock.
        session->number = ++shared_->current;
        shared_->state = 0;
        shared_->notes.clear();
        ++shared_->threads;
    }
    session_ = session;
    std::thread([session] {
        session->Run();
        std::shared_ptr<Shared> shared = session->shared;
        {
            std::lock_guard lock(shared->m);
            --shared->threads;
        }
        shared->threadsDone.notify_all();
    }).detach();
}

void IrcClient::Send(const std::string& line) {
    if (!session_) return;
    {
        std::lock_guard lock(shared_->m);
        // Nothing is queued while disconnected. The limit here is sendQueueLimit, while the
        // reader's automatic answers may fill the queue up to twice that.
        if (shared_->state == 0) return;
    }
    std::lock_guard lock(session_->m);
    if (session_->out.size() >= Times.sendQueueLimit) return;
    session_->out.push_back(IrcSafeLine(line));
    session_->cv.notify_all();
}

void IrcClient::Say(const std::string& target, const std::string& text) {
    Send("PRIVMSG " + target + " :" + text);
}

void IrcClient::Join(const std::string& channel) {
    Send("join " + channel);
}

void IrcClient::Quit(const std::string& text) {
    if (session_ && State() != 0) {
        std::lock_guard lock(session_->m);
        // The QUIT line is queued past sendQueueLimit, and quit makes the writer loop send what
        // waits even after the stop below.
        session_->out.push_back(IrcSafeLine("QUIT :" + text));
        session_->quit = true;
    }
    StopSession(true);
}

void IrcClient::Disconnect() {
    StopSession(false);
}

void IrcClient::StopSession(bool quit) {
    if (!session_) return;
    std::function<void()> wake;
    bool wasOpen = false;
    {
        std::lock_guard lock(shared_->m);
        wasOpen = shared_->state != 0;
        if (wasOpen) {
            // Pushed directly with the session's number because Session::Notify refuses every note
            // once stop is set.
            shared_->notes.push_back({session_->number, IrcEvent::Disconnected, "", "", "", ""});
            wake = shared_->wake;
        }
        // stop and state 0 are set in the same lock as the note, so no later note or state from
        // this session can follow it.
        session_->stop = true;
        shared_->state = 0;
    }
    {
        std::lock_guard lock(session_->m);
        // Quit keeps the waiting lines so the QUIT line goes out; every other stop drops them.
        if (!quit) session_->out.clear();
    }
    session_->cv.notify_all();
    // The session thread keeps its own pointer, so the Session lives on until its Run ends.
    session_.reset();
    if (wasOpen) {
        shared_->noted.notify_all();
        if (wake) wake();
    }
}

int IrcClient::State() const {
    std::lock_guard lock(shared_->m);
    return shared_->state;
}

std::vector<IrcNotification> IrcClient::TakeNotifications() {
    std::lock_guard lock(shared_->m);
    std::vector<IrcNotification> taken;
    for (IrcNotification& note : shared_->notes) {
        // Only notes carrying the current number are handed over; the rest are dropped with the
        // clear.
        if (note.connection == shared_->current) taken.push_back(std::move(note));
    }
    shared_->notes.clear();
    return taken;
}

bool IrcClient::WaitForNotifications(int timeoutMs) {
    std::unique_lock lock(shared_->m);
    // True once any note is queued, including one that TakeNotifications would drop.
    return shared_->noted.wait_for(lock, milliseconds(timeoutMs),
                                   [this] { return !shared_->notes.empty(); });
}
