/*
 * Accepts loopback connections and plays a parsed script against each of them. A Session reads a
 * header, then the body, answers, and only then reads the next header, so the frames of one client
 * are handled in order. What it sends passes through Write, where a hold line may keep it back,
 * and then WriteNow, which logs and queues it. GamePeer owns what the sessions share: the script,
 * the log, the moved clock and the counters of nth lines. Sessions keep references to it and to
 * its rules, so it must outlive them.
 */
#include "app/gamepeer/GamePeer.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <iostream>

namespace {

// One client: reads whole frames, answers them by the script, writes in order.
class Session : public std::enable_shared_from_this<Session> {
public:
    // Nothing stores a session: its pending handlers hold it through shared_from_this, and it ends
    // when the last of them is gone. It therefore has to be made with make_shared before Start
    // runs.
    Session(asio::ip::tcp::socket socket, GamePeer& peer, int client)
        : m_socket(std::move(socket)), m_peer(peer), m_client(client) {}

    void Start() {
        for (const PeerFrame& frame : m_peer.Script().onConnect) {
            // Client 0 stands for every connection; another value picks the one connection with
            // that number.
            if (frame.client != 0 && frame.client != m_client) continue;
            if (frame.kind == PeerFrame::Body::ServerList) {
                // The list carries this peer's own port, so a client that follows it connects back
                // here.
                for (const auto& piece : PeerScript::ServerListPieces(frame, m_peer.Port())) {
                    Write(GamePeer::Frame(frame.number, piece));
                }
            } else {
                SendFrame(frame, {});
            }
        }
        ReadHeader();
    }

private:
    void ReadHeader() {
        m_frame.assign(GamePeer::kHeaderSize, 0);
        // The handler runs once all 17 bytes are in or the read failed. After a failure no further
        // read is started, which lets go of this hold on the session.
        asio::async_read(m_socket, asio::buffer(m_frame), [self = shared_from_this()](asio::error_code ec, std::size_t) {
            if (!ec) self->ReadBody();
        });
    }

    void ReadBody() {
        std::int32_t length = 0;
        std::memcpy(&length, m_frame.data(), 4);
        // The length counts the header, so 17 is a frame with an empty body. A negative length
        // fails the first comparison, before it could be turned into an unsigned size.
        if (length < static_cast<std::int32_t>(GamePeer::kHeaderSize) ||
            length > static_cast<std::int32_t>(GamePeer::kMaxFrame)) {
            std::cerr << "gamepeer: a frame length of " << length << " breaks the framing; the client is dropped\n";
            asio::error_code ignored;
            m_socket.close(ignored);
            return;
        }
        // Growing the buffer keeps the header bytes, from which Answer takes the number; the body
        // lands right behind them.
        m_frame.resize(static_cast<std::size_t>(length));
        asio::async_read(m_socket, asio::buffer(m_frame.data() + GamePeer::kHeaderSize, length - GamePeer::kHeaderSize),
                         [self = shared_from_this()](asio::error_code ec, std::size_t) {
                             if (ec) return;
                             self->Answer();
                             if (!self->m_dropping) self->ReadHeader();
                         });
    }

    void Answer() {
        std::int16_t number = 0;
        std::memcpy(&number, m_frame.data() + 9, 2);
        const std::vector<std::uint8_t> body(m_frame.begin() + GamePeer::kHeaderSize, m_frame.end());
        std::vector<const PeerRule*> matched;
        const auto found = m_peer.Script().replies.find(number);
        if (found != m_peer.Script().replies.end()) {
            for (const PeerRule& rule : found->second) {
                // All lines are tested before the first one acts, so the nth counter of a line
                // advances even when a drop ahead of it ends the answer.
                if (m_peer.Answers(rule, m_client, body)) matched.push_back(&rule);
            }
        }
        m_peer.LogFrame(m_client, true, number, m_frame.size(), matched.empty() ? nullptr : &matched.front()->name);
        // Frames waiting for this number leave ahead of the answers to it. An answer that is
        // itself held until the same number is queued afterwards and waits for the next such
        // frame.
        ReleaseUntil(number);
        for (const PeerRule* rule : matched) {
            if (rule->delay.count() > 0) {
                Later(*rule, body);
            } else if (!Act(*rule, body)) {
                return;
            }
        }
    }

    // What one line does; false once it dropped the client.
    bool Act(const PeerRule& rule, const std::vector<std::uint8_t>& body) {
        switch (rule.frame.kind) {
            case PeerFrame::Body::Drop: Drop(); return false;
            case PeerFrame::Body::Keep: {
                std::string error;
                if (!PeerScript::Keep(rule.frame, body, error)) {
                    std::cerr << "gamepeer: " << rule.name << ": " << error << '\n';
                }
                return true;
            }
            // The clock belongs to the peer, so a step made by one client shows in the times sent
            // to all of them.
            case PeerFrame::Body::Clock: m_peer.MoveClock(rule.frame.clockStep); return true;
            case PeerFrame::Body::Frames:
                // With copy lines the record is rebuilt from this request's body; without them the
                // stored frames go out unchanged.
                if (!rule.copies.empty()) {
                    std::string error;
                    if (auto record = PeerScript::RecordFrames(rule, body, error)) {
                        for (auto& whole : *record) Write(std::move(whole));
                    } else {
                        std::cerr << "gamepeer: " << rule.name << ": " << error << '\n';
                    }
                    return true;
                }
                SendFrame(rule.frame, body);
                return true;
            default:
                Write(GamePeer::Frame(rule.frame.number, PeerScript::BodyOf(rule, body, m_peer.ClockAhead())));
                return true;
        }
    }

    // A delayed line: it acts when its time comes, unless the client went.
    void Later(const PeerRule& rule, const std::vector<std::uint8_t>& body) {
        auto timer = std::make_shared<asio::steady_timer>(m_socket.get_executor(), rule.delay);
        // The handler holds the timer, which would otherwise be destroyed and cancelled on return.
        // The body is copied because m_frame is reused by the next read, while the rule is a
        // reference into the peer's script.
        timer->async_wait([self = shared_from_this(), timer, &rule, body](asio::error_code ec) {
            if (!ec && !self->m_dropping && self->m_socket.is_open()) self->Act(rule, body);
        });
    }

    void SendFrame(const PeerFrame& frame, const std::vector<std::uint8_t>& received) {
        if (frame.kind != PeerFrame::Body::Frames) {
            Write(GamePeer::Frame(frame.number, PeerScript::BodyOf(frame, received, m_peer.ClockAhead())));
            return;
        }
        for (const auto& whole : frame.frames) Write(whole);
    }

    // A frame an answer writes: held back when a hold line names its number.
    void Write(std::vector<std::uint8_t> bytes) {
        if (m_dropping) return;
        std::int16_t number = 0;
        std::memcpy(&number, bytes.data() + 9, 2);
        // HoldFor counts the frame for nth holds, so a frame may pass here only once. Freed frames
        // go straight to WriteNow; a second pass would count them again and could hold them again.
        const PeerHold* hold = m_peer.HoldFor(number);
        if (hold == nullptr) {
            WriteNow(std::move(bytes));
        } else if (hold->until) {
            m_heldUntil.emplace_back(*hold->until, std::move(bytes));
        } else {
            auto timer = std::make_shared<asio::steady_timer>(m_socket.get_executor(), hold->hold);
            timer->async_wait([self = shared_from_this(), timer, held = std::move(bytes)](asio::error_code ec) mutable {
                if (!ec && !self->m_dropping && self->m_socket.is_open()) self->WriteNow(std::move(held));
            });
        }
    }

    // The frames held until the client sent `received`, in the order held.
    void ReleaseUntil(std::int16_t received) {
        std::deque<std::pair<std::int16_t, std::vector<std::uint8_t>>> still;
        for (auto& [until, bytes] : m_heldUntil) {
            // With frames held until 5, 7 and 5, receiving 5 writes the first and the third in
            // that order and keeps the one for 7.
            if (until == received) {
                WriteNow(std::move(bytes));
            } else {
                still.emplace_back(until, std::move(bytes));
            }
        }
        m_heldUntil = std::move(still);
    }

    void WriteNow(std::vector<std::uint8_t> bytes) {
        if (m_dropping) return;
        std::int16_t number = 0;
        std::memcpy(&number, bytes.data() + 9, 2);
        m_peer.LogFrame(m_client, false, number, bytes.size());
        m_writes.push_back(std::move(bytes));
        // A size of one means no write is running, so the chain is started here. Otherwise the
        // running write's handler takes this frame in its turn, and two writes never interleave on
        // the socket.
        if (m_writes.size() == 1) WriteNext();
    }

    // Closes once what is queued is written.
    void Drop() {
        // From here on Write and WriteNow discard what they get, and frames still held or delayed
        // are not sent. With a non-empty queue WriteNext closes the socket after the last frame.
        m_dropping = true;
        if (m_writes.empty()) Close();
    }

    void Close() {
        asio::error_code ignored;
        m_socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        m_socket.close(ignored);
    }

    void WriteNext() {
        asio::async_write(m_socket, asio::buffer(m_writes.front()),
                          [self = shared_from_this()](asio::error_code ec, std::size_t) {
                              if (ec) return;
                              // The front frame leaves the queue only now because asio reads its
                              // bytes during the write; pushing at the back of a deque does not
                              // move it.
                              self->m_writes.pop_front();
                              if (!self->m_writes.empty()) {
                                  self->WriteNext();
                              } else if (self->m_dropping) {
                                  self->Close();
                              }
                          });
    }

    asio::ip::tcp::socket m_socket;
    GamePeer& m_peer;
    int m_client;
    std::vector<std::uint8_t> m_frame;
    std::deque<std::vector<std::uint8_t>> m_writes;
    std::deque<std::pair<std::int16_t, std::vector<std::uint8_t>>> m_heldUntil;  // received number, frame
    bool m_dropping = false;
};

}  // namespace

GamePeer::GamePeer(asio::io_context& io, std::uint16_t port, PeerScript script, std::ostream& log,
                   std::chrono::milliseconds listenAfter)
    : m_acceptor(io), m_listenTimer(io), m_script(std::move(script)), m_log(log) {
    const asio::ip::tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), port);
    m_acceptor.open(endpoint.protocol());
    m_acceptor.set_option(asio::ip::tcp::acceptor::reuse_address(true));
    m_acceptor.bind(endpoint);
    // With port 0 the system picks the port at bind, so the real number has to be read back.
    m_port = m_acceptor.local_endpoint().port();
    if (listenAfter.count() <= 0) {
        Listen();
        return;
    }
    m_listenTimer.expires_after(listenAfter);
    m_listenTimer.async_wait([this](asio::error_code ec) {
        if (!ec) Listen();
    });
}

void GamePeer::Listen() {
    m_acceptor.listen();
    Accept();
}

void GamePeer::Accept() {
    m_acceptor.async_accept([this](asio::error_code ec, asio::ip::tcp::socket socket) {
        // The acceptor was closed or cancelled; returning without touching a member ends the
        // accept chain.
        if (ec == asio::error::operation_aborted) return;
        if (ec) {
            // Out of descriptors (a crowd larger than the file limit) or a
            // connection reset before it was taken: the port keeps
            // serving, after a pause so that a lasting failure does not spin.
            std::cerr << "gamepeer: a connection could not be accepted: " << ec.message() << std::endl;
            // The timer is free for reuse here, since accepting begins only after its start-up
            // wait is over.
            m_listenTimer.expires_after(std::chrono::milliseconds(100));
            m_listenTimer.async_wait([this](asio::error_code waited) {
                if (!waited) Accept();
            });
            return;
        }
        std::make_shared<Session>(std::move(socket), *this, ++m_clients)->Start();
        Accept();
    });
}

bool GamePeer::Answers(const PeerRule& rule, int client, const std::vector<std::uint8_t>& received) {
    if (!rule.Matches(client, received)) return false;
    // The count covers frames from all clients. With nth 2 the first matching frame makes it 1 and
    // fails, the second makes it 2 and answers, and the third fails again.
    return rule.nth == 0 || ++m_passed[&rule] == rule.nth;
}

const PeerHold* GamePeer::HoldFor(std::int16_t number) {
    for (const PeerHold& hold : m_script.holds) {
        if (hold.number != number) continue;
        // An nth line that does not fit still counts the frame, and the search goes on. With "nth
        // 2" ahead of a plain line for the same number, frames one and three take the plain line
        // and frame two the first.
        if (hold.nth == 0 || ++m_held[&hold] == hold.nth) return &hold;
    }
    return nullptr;
}

void GamePeer::LogFrame(int client, bool received, std::int16_t number, std::size_t length, const std::string* rule) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - m_start);
    m_log << "{\"ms\":" << ms.count() << ",\"client\":" << client << ",\"dir\":\"" << (received ? "in" : "out")
          << "\",\"number\":" << number << ",\"length\":" << length;
    // The rule's name is the script's own "<file>:<line>"; quotes and
    // backslashes of a file name are escaped so the line stays JSON.
    if (rule != nullptr) {
        m_log << ",\"rule\":\"";
        for (char c : *rule) {
            if (c == '"' || c == '\\') m_log << '\\';
            m_log << c;
        }
        m_log << "\"";
    }
    m_log << "}" << std::endl;
}

std::vector<std::uint8_t> GamePeer::Frame(std::int16_t number, const std::vector<std::uint8_t>& body) {
    std::vector<std::uint8_t> f(kHeaderSize + body.size(), 0);
    // The type of the value sets how many bytes are written, hence the explicit casts. memcpy is
    // used because offsets such as 5 and 9 are not aligned. A 3-byte body gives a length field of
    // 20.
    const auto put = [&f](std::size_t at, auto value) { std::memcpy(f.data() + at, &value, sizeof(value)); };
    put(0, static_cast<std::int32_t>(f.size()));
    put(5, std::int32_t{-1});
    put(9, number);
    put(13, std::int32_t{-1});
    std::copy(body.begin(), body.end(), f.begin() + kHeaderSize);
    return f;
}
