// The report's IRC client against a scripted server (what a real one cannot be made to do)
// and against ngircd started for the test: registration, welcome, joins, PING, the nick in
// use, silence past the idle limit, garbage, failed attempts with their pause, quit, the
// notifications of a replaced connection, and peers that would hold a caller that waited.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <set>
#include <thread>

#include "platform/net/name_lookup.h"
#include "reporting/irc_client.h"
#include "tests/netpeers/free_port.h"
#include "tests/netpeers/irc_observer.h"
#include "tests/netpeers/scripted_irc_server.h"
#include "tests/unit/reporting/ngircd_process.h"
#include "tests/unit/support/temp_dir.h"

namespace {

using namespace std::chrono;
// Bound in milliseconds for each wait on a peer or on notifications; the loops below stop as soon
// as their condition holds, so it only sets how long a failing case can take.
constexpr int kWait = 5000;

// Collects the client's notifications as the GUI thread would take them.
class Notes {
  public:
    // Holds the client by reference, so the client must outlive this collector.
    explicit Notes(IrcClient& client) : client_(client) {}

    // Waits until count notifications have arrived in all, or kWait passed.
    const std::vector<IrcNotification>& Until(std::size_t count, int timeoutMs = kWait) {
        const auto end = steady_clock::now() + milliseconds(timeoutMs);
        // Polls in 50 ms steps, so the deadline can pass by up to one step. all_ only grows, so
        // count is a total over every call, not a number of new notifications.
        while (all_.size() < count && steady_clock::now() < end) {
            client_.WaitForNotifications(50);
            for (IrcNotification& n : client_.TakeNotifications())
                all_.push_back(std::move(n));
        }
        // The whole collected list, with what earlier calls took included.
        return all_;
    }
    // Takes what arrives within ms, however much.
    const std::vector<IrcNotification>& Settle(int ms) { return Until(SIZE_MAX, ms); }
    // The event kinds in arrival order, for comparison with an expected sequence.
    std::vector<IrcEvent> Events() const {
        std::vector<IrcEvent> events;
        for (const IrcNotification& n : all_)
            events.push_back(n.event);
        return events;
    }

  private:
    IrcClient& client_;
    std::vector<IrcNotification> all_;
};

// The first name is the nick and the second the one tried when the nick is taken. The other three
// make up the USER line, as the expectation on user in the first test shows. The short pauses keep
// the cases that fail and try again well under a second.
void Prepare(IrcClient& client, std::uint16_t port) {
    client.Host = "127.0.0.1";
    client.Port = port;
    client.UserInfo = {"NHL09PKW", "NHL09PKW_1", "NHL09PKWiRCClient", "NHL09_PKW",
                       "pkw@example.invalid"};
    client.Times.firstPauseMs = 50;
    client.Times.longestPauseMs = 200;
}

using E = IrcEvent;

TEST(IrcClientScripted, RegistersAnswersPingJoinsSaysAndQuits) {
    std::string user;
    ScriptedIrcServer server([&](LineConnection& c, int) {
        // Keeps the USER line the client sent so it can be compared whole at the end.
        c.WaitFor("USER ", kWait, &user);
        // The PING comes before the welcome in one write, so one read holds two lines: the client
        // must answer PONG and still log in.
        c.Send("PING :token\r\n:fake 001 NHL09PKW :Welcome\r\n");
        if (!c.WaitFor("join #nhl", kWait)) return;
        // The client's own join and another user's join come only after the client asked, so both
        // Join notifications follow Join().
        c.Send(":NHL09PKW!~i@h JOIN :#nhl\r\n:other!~o@h JOIN #nhl\r\n");
        c.WaitClosed(kWait);
    });
    IrcClient client;
    Prepare(client, server.Port());
    Notes notes(client);
    // 0 before Connect; 2 is what the test expects once Connected and LoggedIn have arrived.
    EXPECT_EQ(client.State(), 0);
    client.Connect();
    notes.Until(2);
    EXPECT_EQ(client.State(), 2);
    client.Join("#nhl");
    notes.Until(4);
    // The CR LF inside the text must not start a second command. The server should get one PRIVMSG
    // with the break turned into two blanks, and no QUIT :injected line.
    client.Say("#nhl", "hello\r\nQUIT :injected");
    // Empty text still goes out, as "PRIVMSG #nhl :".
    client.Say("#nhl", "");
    client.Quit("bye");
    // Quit reports state 0 at once, before the Disconnected notification is taken.
    EXPECT_EQ(client.State(), 0);
    // Said after the quit: no connection, dropped.
    client.Say("#nhl", "late");
    notes.Until(5);
    // A further 200 ms shows that nothing follows Disconnected.
    notes.Settle(200);
    EXPECT_EQ(notes.Events(),
              (std::vector<E>{E::Connected, E::LoggedIn, E::Join, E::Join, E::Disconnected}));
    // Settle(0) sets a deadline that has already passed, so it returns the list without waiting.
    const auto& all = notes.Settle(0);
    EXPECT_EQ(all[2].channel, "#nhl");
    EXPECT_EQ(all[2].nick, "NHL09PKW");
    EXPECT_EQ(all[3].nick, "other");

    // The server records lines on its own thread; this waits up to 2 s (100 × 20 ms) for the first
    // of them.
    for (int i = 0; i < 100 && server.Lines().empty(); ++i)
        std::this_thread::sleep_for(milliseconds(20));
    EXPECT_EQ(server.Lines(),
              (std::vector<std::string>{"NICK NHL09PKW", user, "PONG :token", "join #nhl",
                                        "PRIVMSG #nhl :hello  QUIT :injected",
                                        "PRIVMSG #nhl :", "QUIT :bye"}));
    // The USER line is built from the user name, the mail, the Host value and the real name.
    EXPECT_EQ(user, "USER NHL09PKWiRCClient pkw@example.invalid 127.0.0.1 :NHL09_PKW");
    // One connection: the PING, the injected text and the quit caused no second attempt.
    EXPECT_EQ(server.Connections(), 1);
}

TEST(IrcClientScripted, NickInUseTwiceDisconnectsAndStopsTrying) {
    std::vector<std::string> nicks;
    ScriptedIrcServer server([&](LineConnection& c, int) {
        std::string nick;
        // The first NICK is read and ignored. The nick-in-use reply then refuses the main nick.
        c.WaitFor("NICK ", kWait, &nick);
        c.Send(":fake 433 * NHL09PKW :Nickname already in use\r\n");
        c.WaitFor("NICK ", kWait, &nick);
        // Only the second NICK is kept; it must name the alternative.
        nicks.push_back(nick);
        // The alternative is refused too, after which the client must stop trying.
        c.Send(":fake 433 * NHL09PKW_1 :Nickname already in use\r\n");
        c.WaitClosed(kWait);
    });
    IrcClient client;
    Prepare(client, server.Port());
    Notes notes(client);
    client.Connect();
    notes.Until(2);
    // With pauses of 50 to 200 ms, 400 ms of quiet would show a second attempt if the client made
    // one.
    notes.Settle(400);
    EXPECT_EQ(notes.Events(), (std::vector<E>{E::Connected, E::Disconnected}));
    EXPECT_EQ(nicks, std::vector<std::string>{"NICK NHL09PKW_1"});
    EXPECT_EQ(server.Connections(), 1);
    EXPECT_EQ(client.State(), 0);
}

TEST(IrcClientScripted, NoWelcomeStaysRegisteringAndReportsNothing) {
    ScriptedIrcServer server([](LineConnection& c, int) {
        // Neither welcome nor nick-in-use: only the erroneous-nickname reply, which the client
        // leaves unanswered.
        c.Send(":fake 432 * :Erroneous nickname\r\n");
        // Keeps the connection open past the 400 ms settle, so a close cannot explain the lack of
        // notifications.
        c.Drain(600);
    });
    IrcClient client;
    Prepare(client, server.Port());
    client.UserInfo.Nick = "";
    Notes notes(client);
    client.Connect();
    notes.Settle(400);
    EXPECT_EQ(notes.Events(), std::vector<E>{E::Connected});
    // 1: connected and not logged in. No Disconnected is reported while the server stays.
    EXPECT_EQ(client.State(), 1);
}

TEST(IrcClientScripted, SilencePastTheIdleLimitClosesAndTheClientComesBack) {
    ScriptedIrcServer server([](LineConnection& c, int connection) {
        WelcomeAfterRegistration(c, kWait);
        // The first connection stays silent for 1500 ms, far past the 300 ms idle limit, so the
        // client must drop it. The second is drained only long enough to log in again.
        c.Drain(connection == 0 ? 1500 : 200);
    });
    IrcClient client;
    Prepare(client, server.Port());
    client.Times.idleLimitMs = 300;
    Notes notes(client);
    const auto start = steady_clock::now();
    client.Connect();
    notes.Until(5);
    // The first drop can come no sooner than the idle limit.
    EXPECT_GE(steady_clock::now() - start, milliseconds(300));
    EXPECT_EQ(notes.Events(), (std::vector<E>{E::Connected, E::LoggedIn, E::Disconnected,
                                              E::Connected, E::LoggedIn}));
    // Stops the client before the second server connection ends on its own.
    client.Disconnect();
}

TEST(IrcClientScripted, GarbageAndAnEndlessLineDoNotStopTheLogin) {
    ScriptedIrcServer server([](LineConnection& c, int) {
        // The length is given because the literal holds a NUL byte, which would otherwise end the
        // string. The bytes also hold empty lines.
        c.Send(std::string("\x00\xff\x01 garbage :::\r\n\n\r\n", 18));
        // 8 × 64 KiB with no line end makes one 512 KiB line. The client must drop it up to the CR
        // LF below and then read the welcome.
        const std::string endless(64 * 1024, 'x');
        for (int i = 0; i < 8; ++i)
            c.Send(endless);
        c.Send("\r\n");
        WelcomeAfterRegistration(c, kWait);
        c.WaitClosed(kWait);
    });
    IrcClient client;
    Prepare(client, server.Port());
    Notes notes(client);
    client.Connect();
    notes.Until(2);
    EXPECT_EQ(notes.Events(), (std::vector<E>{E::Connected, E::LoggedIn}));
    EXPECT_EQ(client.State(), 2);
}

TEST(IrcClientScripted, FailedAttemptsRepeatWithAPauseUntilStopped) {
    // A loopback port with no listener, so every attempt fails.
    const std::uint16_t closedPort = FreeLoopbackPort();
    IrcClient client;
    Prepare(client, closedPort);
    Notes notes(client);
    client.Connect();
    // Three failed attempts, each reporting ServerError and then Disconnected.
    const auto& all = notes.Until(6);
    // ASSERT, so the indexes below stay within the list.
    ASSERT_GE(all.size(), 6u);
    for (std::size_t i = 0; i < 6; i += 2) {
        EXPECT_EQ(all[i].event, E::ServerError);
        EXPECT_FALSE(all[i].text.empty());
        EXPECT_EQ(all[i + 1].event, E::Disconnected);
    }
    // Stopped between two attempts: nothing more, no connection later.
    client.Disconnect();
    // How many had arrived at the Disconnect. 500 ms later the count must be the same.
    const std::size_t seen = notes.Settle(0).size();
    EXPECT_EQ(notes.Settle(500).size(), seen);
    EXPECT_EQ(client.State(), 0);
}

TEST(IrcClientScripted, QuitBetweenAttemptsStopsTheClientToo) {
    int connections = 0;
    const std::uint16_t port = FreeLoopbackPort();
    IrcClient client;
    Prepare(client, port);
    // A 300 ms pause after the first failure, so the Quit falls inside it.
    client.Times.firstPauseMs = 300;
    Notes notes(client);
    client.Connect();
    // The first attempt's ServerError and Disconnected.
    notes.Until(2);
    client.Quit("bye");
    // A server appears on the port meanwhile: a stopped client does not come to it.
    net::TcpListener late;
    if (late.Listen("127.0.0.1", port)) {
        net::TcpSocket accepted;
        // Waiting 800 ms outlasts the 300 ms pause, so a client that still tried would be accepted
        // here.
        if (late.Accept(accepted, 800)) ++connections;
    }
    EXPECT_EQ(connections, 0);
    // Only the two notifications of the first attempt.
    EXPECT_EQ(notes.Settle(100).size(), 2u);
}

TEST(IrcClientScripted, NotificationsOfAReplacedConnectionAreDropped) {
    ScriptedIrcServer server([](LineConnection& c, int) {
        WelcomeAfterRegistration(c, kWait);
        c.WaitClosed(kWait);
    });
    IrcClient client;
    Prepare(client, server.Port());
    client.Connect();
    // Waits up to 5 s (250 × 20 ms) for the login without taking any notification.
    for (int i = 0; i < 250 && client.State() != 2; ++i)
        std::this_thread::sleep_for(milliseconds(20));
    ASSERT_EQ(client.State(), 2);
    client.Connect();  // the old connection's connect and login are never handled
    // Created after the second Connect, so only what the client still hands out is collected.
    Notes notes(client);
    notes.Until(2);
    EXPECT_EQ(notes.Events(), (std::vector<E>{E::Connected, E::LoggedIn}));
    // Every collected notification carries the same connection number, so none is left from the
    // first connection.
    std::set<unsigned> numbers;
    for (const auto& n : notes.Settle(0))
        numbers.insert(n.connection);
    EXPECT_EQ(numbers.size(), 1u);
}

TEST(IrcClientScripted, EmptyHostDoesNotConnect) {
    IrcClient client;
    client.Connect();
    Notes notes(client);
    // Without a Host, nothing is reported within 100 ms.
    EXPECT_TRUE(notes.Settle(100).empty());
    EXPECT_EQ(client.State(), 0);
}

TEST(IrcClientScripted, DestructionEndsWithinASecondInEveryState) {
    ScriptedIrcServer server([](LineConnection& c, int) {
        WelcomeAfterRegistration(c, kWait);
        // Keeps the logged-in connection open for the whole destruction.
        c.Drain(3000);
    });
    // false: port 1 on loopback fails and the client sits in a 60 s pause. true: the client is
    // logged in. In neither case may the destructor wait out the pause or the server.
    for (const bool waitForLogin : {false, true}) {
        const auto start = steady_clock::now();
        {
            IrcClient client;
            Prepare(client, waitForLogin ? server.Port() : std::uint16_t(1));
            client.Times.firstPauseMs = 60000;
            client.Connect();
            for (int i = 0; i < 100 && waitForLogin && client.State() != 2; ++i)
                std::this_thread::sleep_for(milliseconds(20));
            // Gives the failed attempt time to end, so destruction meets the pause.
            if (!waitForLogin) std::this_thread::sleep_for(milliseconds(100));
        }
        // The logged-in case may take longer, since a quit line can still go out.
        EXPECT_LT(steady_clock::now() - start, milliseconds(waitForLogin ? 3000 : 1300));
    }
}

// The far side of a connection that never lets the client on: a server that welcomes the nick
// and then stops reading, one that reads and never answers, one whose queue of connections is
// full (the connect hangs), or a name lookup that hangs.
enum class PeerKind { StopsReading, NeverAnswers, QueueFull, LookupHangs };

// Owns whatever its kind needs. host and port are what the client is pointed at. Destruction sets
// the flags that the server scripts and the lookup poll, so their threads can end.
class Peer {
  public:
    explicit Peer(PeerKind kind) {
        switch (kind) {
            case PeerKind::StopsReading:
                // After the welcome the script sleeps and reads nothing until the Peer goes, so
                // the client's sends fill the socket buffers.
                server_ = std::make_unique<ScriptedIrcServer>([this](LineConnection& c, int) {
                    WelcomeAfterRegistration(c, kWait);
                    while (!over_)
                        std::this_thread::sleep_for(milliseconds(20));
                });
                port = server_->Port();
                break;
            case PeerKind::NeverAnswers:
                // Reads everything 50 ms at a time and never sends, so the client gets Connected
                // but never a welcome.
                server_ = std::make_unique<ScriptedIrcServer>([this](LineConnection& c, int) {
                    while (!over_)
                        c.Drain(50);
                });
                port = server_->Port();
                break;
            case PeerKind::QueueFull:
                // Port 0 lets the system choose the port. Nobody ever accepts on it.
                listener_.Listen("127.0.0.1", 0);
                port = listener_.Port();
                // Fills the listener's queue with up to 64 unaccepted connections, stopping at the
                // first that fails within 200 ms, so a further connect hangs.
                for (int i = 0; i < 64; ++i) {
                    net::TcpSocket queued;
                    if (!queued.Connect(host, port, 200, nullptr)) break;
                    queued_.push_back(std::move(queued));
                }
                break;
            case PeerKind::LookupHangs:
                host = "irc.slow.invalid";
                port = 6667;
                // The lookup holds its own copy of the shared flag, so it can still read the flag
                // if it outlives this Peer. It fails after 3 s (300 × 10 ms) or as soon as the
                // flag is set.
                resolver_.emplace([released = released_](const std::string&, std::uint16_t,
                                                         std::vector<net::HostAddress>&) {
                    // Long enough that a caller waiting for it would show.
                    for (int i = 0; i < 300 && !*released; ++i)
                        std::this_thread::sleep_for(milliseconds(10));
                    return false;
                });
                break;
        }
    }
    // Sets the flags before the members are destroyed, so the server scripts' loops end while the
    // server shuts down.
    ~Peer() {
        over_ = true;
        *released_ = true;
    }

    // Only LookupHangs changes the host.
    std::string host = "127.0.0.1";
    std::uint16_t port = 0;

  private:
    // Declared before server_, so it is destroyed after it. The script threads that poll it can
    // still read it while the server shuts down.
    std::atomic<bool> over_{false};
    std::shared_ptr<std::atomic<bool>> released_ = std::make_shared<std::atomic<bool>>(false);
    std::unique_ptr<ScriptedIrcServer> server_;
    net::TcpListener listener_;
    std::vector<net::TcpSocket> queued_;
    std::optional<net::ScopedNameResolver> resolver_;
};

// Every call that the GUI thread makes returns at once, whatever the peer does: the network is
// the client's threads' business. Only the destruction at the program's end waits for them, a
// bounded while, so that a quit line can still go out.
TEST(IrcClientScripted, CallsOfTheGuiThreadReturnAtOnceWhateverThePeerDoes) {
    // What the window's replies may take; a wait on the network takes the full 2 s, 5 s or 15 s.
    constexpr auto kAtOnce = milliseconds(500);
    // sendTimeoutMs is 2000 only where the send is meant to give up. The other cases use 5000 so
    // that no send ends within the flood.
    const struct {
        const char* what;
        PeerKind peer;
        int sendTimeoutMs;
        std::vector<E> first;  // what the client reports before the flood of lines
        bool sendFails;        // the flood fills the send buffer until the send gives up
    } cases[] = {
        {"stops reading, the send gives up",
         PeerKind::StopsReading,
         2000,
         {E::Connected, E::LoggedIn},
         true},
        {"stops reading, a send stuck at the end",
         PeerKind::StopsReading,
         5000,
         {E::Connected, E::LoggedIn},
         false},
        {"never answers", PeerKind::NeverAnswers, 5000, {E::Connected}, false},
        {"queue of connections full", PeerKind::QueueFull, 5000, {}, false},
        {"name lookup hangs", PeerKind::LookupHangs, 5000, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Peer peer(c.peer);
        std::vector<E> events;
        steady_clock::duration longest{};
        std::string longestCall;
        // Held by pointer so its destruction can be timed on its own at the end.
        auto client = std::make_unique<IrcClient>();
        // Keeps the longest single call and its name for the failure message.
        const auto timed = [&](const char* name, const auto& call) {
            const auto start = steady_clock::now();
            call();
            const auto took = steady_clock::now() - start;
            if (took > longest) {
                longest = took;
                longestCall = name;
            }
        };
        const auto take = [&] {
            timed("State", [&] { client->State(); });
            timed("TakeNotifications", [&] {
                for (const IrcNotification& n : client->TakeNotifications())
                    events.push_back(n.event);
            });
        };
        // A ServerError among the taken events marks a send that gave up.
        const auto failed = [&] {
            return std::find(events.begin(), events.end(), E::ServerError) != events.end();
        };
        // Lines as fast as they are taken, for ms, or until the send gives up when that is
        // awaited (the socket's buffers hold some megabytes first).
        const auto flood = [&](milliseconds ms) {
            const std::string text(400, 'z');
            for (const auto end = steady_clock::now() + ms; steady_clock::now() < end;) {
                timed("Say", [&] { client->Say("#nhl", text); });
                timed("Join", [&] { client->Join("#nhl"); });
                take();
                // In the failing case the flood ends at the first ServerError instead of running
                // the full 30 s.
                if (c.sendFails && failed()) break;
            }
        };
        // Prepare sets the loopback host; the next line replaces it with the peer's.
        Prepare(*client, peer.port);
        client->Host = peer.host;
        client->Times.sendTimeoutMs = c.sendTimeoutMs;
        // A 5 s pause keeps a failed attempt from being followed by another within the case.
        client->Times.firstPauseMs = 5000;

        timed("Connect", [&] { client->Connect(); });
        // Takes notifications for 500 ms so that the list compared next holds what the connection
        // reached.
        for (const auto end = steady_clock::now() + milliseconds(500); steady_clock::now() < end;) {
            take();
            std::this_thread::sleep_for(milliseconds(10));
        }
        EXPECT_EQ(events, c.first);
        flood(milliseconds(c.sendFails ? 30000 : 1000));
        EXPECT_EQ(failed(), c.sendFails);
        timed("Quit", [&] { client->Quit("NHL09 PKW IRC connection closed."); });
        timed("Disconnect", [&] { client->Disconnect(); });
        // A new Connect to the same stuck peer, then more calls, must still return at once.
        timed("Connect", [&] { client->Connect(); });
        flood(milliseconds(200));
        // longestCall names the slowest call in the failure message.
        EXPECT_LT(longest, kAtOnce) << longestCall;

        const auto start = steady_clock::now();
        // Destruction may wait for the client's threads, but at most 1.5 s.
        client.reset();
        EXPECT_LT(steady_clock::now() - start, milliseconds(1500));
    }
}

// ngircd, started for this test on a port of its own.
class IrcClientNgircd : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(server.Start(dir.path(), "#nhl"));
        // A second client, "watcher", joins #nhl and records what the server relays. It gets up to
        // 10 s to start.
        ASSERT_TRUE(observer.Start("127.0.0.1", server.Port(), "watcher", "#nhl",
                                   NgircdProcess::kServerName, 10000));
        ::Prepare(client, server.Port());
    }
    // Declared first, so it is destroyed last, after the ngircd process that uses its
    // configuration has ended.
    TempDir dir;
    NgircdProcess server;
    IrcObserver observer;
    IrcClient client;
};

TEST_F(IrcClientNgircd, LogsInJoinsAndEveryLineArrivesAsSent) {
    Notes notes(client);
    client.Connect();
    notes.Until(2);
    ASSERT_EQ(notes.Events(), (std::vector<E>{E::Connected, E::LoggedIn}));
    client.Join("#nhl");
    notes.Until(3);
    EXPECT_EQ(notes.Events().back(), E::Join);
    ASSERT_TRUE(observer.WaitForCommand("JOIN", kWait));
    // rfind with position 0 only matches at the start, so the prefix must begin with the nick.
    EXPECT_EQ(observer.Commands("JOIN").front().rfind(":NHL09PKW!", 0), 0u);

    // The literal is split so that the 4 is not read as part of the \x03 escape.
    client.Say("#nhl",
               "\x03"
               "4   1   05:12   GOAL (1:0)");
    client.Say("#nhl", "one\r\nQUIT :injected");
    // Longer than one line allows; it arrives cut.
    client.Say("#nhl", std::string(600, 'y'));
    client.Say("#nhl", "after the long line");
    ASSERT_TRUE(observer.WaitForMessage("after the long line", kWait));
    const auto messages = observer.Messages();
    // Four messages: the injected QUIT text did not become a command of its own.
    ASSERT_EQ(messages.size(), 4u);
    EXPECT_EQ(messages[0],
              "\x03"
              "4   1   05:12   GOAL (1:0)");
    EXPECT_EQ(messages[1], "one  QUIT :injected");
    // Cut by us to the protocol's length, and by the server once more with its prefix.
    EXPECT_EQ(messages[2].substr(0, 400), std::string(400, 'y'));
    EXPECT_TRUE(observer.Commands("QUIT").empty());

    client.Quit("NHL09 PKW IRC connection closed.");
    ASSERT_TRUE(observer.WaitForCommand("QUIT", kWait));
    EXPECT_NE(observer.Commands("QUIT").front().find("NHL09 PKW IRC connection closed."),
              std::string::npos);
}

TEST_F(IrcClientNgircd, TakenNickLogsInWithTheAlternative) {
    IrcObserver holder;
    ASSERT_TRUE(holder.Start("127.0.0.1", server.Port(), "NHL09PKW", "#nhl",
                             NgircdProcess::kServerName, kWait));
    // Discards what the holder's join made the observer see.
    observer.Drain(100);
    Notes notes(client);
    client.Connect();
    notes.Until(2);
    ASSERT_EQ(notes.Events(), (std::vector<E>{E::Connected, E::LoggedIn}));
    client.Join("#nhl");
    // The client's join is relayed with the alternative nick as its prefix.
    EXPECT_TRUE(observer.WaitForRelayed(":NHL09PKW_1!", kWait));
}

}  // namespace
