/*
 * Plays the receiving side of SMTP for tests, on a thread of its own. The constructor opens the
 * port and starts Serve, which accepts one client at a time and hands it to Talk; Talk answers the
 * commands and adds each finished message to messages_. The test's thread sees them through
 * WaitForMessages and messages(), which share mutex_ with Talk. MailHeader and MimePart then pick
 * values out of the stored text and need no server.
 */
#include "platform/suite/security/testing/smtp_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

namespace kper::testing {
namespace {

// Reads one line ending in "\n" (bounded in time); false when the client is gone.
bool ReadLine(int fd, std::string& buffer, std::string& line, const std::atomic<bool>& stop) {
  // Looks in the buffer before reading the socket, because one read may bring several lines: with
  // "NOOP\r\nQUIT\r\n" the first call returns "NOOP" and leaves the rest for the next. A line ends
  // only at "\r\n".
  while (true) {
    std::size_t end = buffer.find("\r\n");
    if (end != std::string::npos) {
      line = buffer.substr(0, end);
      buffer.erase(0, end + 2);
      return true;
    }
    if (stop) return false;
    pollfd p{fd, POLLIN, 0};
    // Waits up to 10 seconds for data; silence for that long, like an error, ends the
    // conversation.
    int r = poll(&p, 1, 10000);
    if (r <= 0) return false;
    char chunk[4096];
    ssize_t n = read(fd, chunk, sizeof chunk);
    if (n <= 0) return false;
    buffer.append(chunk, static_cast<std::size_t>(n));
  }
}

void Say(int fd, const std::string& text) {
  std::string line = text + "\r\n";
  ssize_t ignored = write(fd, line.data(), line.size());
  (void)ignored;
}

std::string Address(const std::string& command) {
  std::size_t open = command.find('<'), close = command.find('>');
  if (open == std::string::npos || close == std::string::npos || close < open) return "";
  return command.substr(open + 1, close - open - 1);
}

std::string Lower(std::string s) {
  // The cast matters for bytes above 127: std::tolower is undefined for negative values.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

int Base64Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  // Padding and line breaks also land here, and MimePart skips them.
  return -1;
}

}  // namespace

SmtpServer::SmtpServer() {
  listener_ = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system choose a free one, so tests can run side by side; getsockname below
  // reads back which it was. When bind or listen fails, port_ stays 0 and no thread starts.
  addr.sin_port = 0;
  if (bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 && listen(listener_, 4) == 0) {
    socklen_t len = sizeof addr;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
}

SmtpServer::~SmtpServer() {
  stop_ = true;
  // The thread is joined before the listener is closed, since Serve may still be polling or
  // accepting on that descriptor.
  if (thread_.joinable()) thread_.join();
  if (listener_ >= 0) close(listener_);
}

void SmtpServer::Serve() {
  while (!stop_) {
    pollfd p{listener_, POLLIN, 0};
    // Wakes every 100 milliseconds without a client, so that a set stop_ is noticed soon.
    if (poll(&p, 1, 100) <= 0) continue;
    int client = accept(listener_, nullptr, nullptr);
    if (client < 0) continue;
    Talk(client);
    close(client);
  }
}

void SmtpServer::Talk(int fd) {
  std::string buffer, line;
  Message m;
  Say(fd, "220 localhost ESMTP kper-test");
  while (ReadLine(fd, buffer, line, stop_)) {
    std::string verb = Lower(line.substr(0, 4));
    if (verb == "ehlo" || verb == "helo") {
      // The hyphen after 250 announces another line of the same reply; the space in the next one
      // marks the last.
      Say(fd, "250-localhost");
      Say(fd, "250 8BITMIME");
    } else if (verb == "mail") {
      // Starts from an empty message, so a second mail on the same connection does not inherit
      // recipients or text.
      m = Message{};
      m.from = Address(line);
      Say(fd, "250 OK");
    } else if (verb == "rcpt") {
      m.recipients.push_back(Address(line));
      Say(fd, "250 OK");
    } else if (verb == "data") {
      Say(fd, "354 End data with <CR><LF>.<CR><LF>");
      // A lone "." ends the text. Senders double a leading dot to keep such lines apart, so one is
      // removed again: "..x" is stored as ".x".
      while (ReadLine(fd, buffer, line, stop_) && line != ".")
        m.data += (line.rfind("..", 0) == 0 ? line.substr(1) : line) + "\r\n";
      {
        std::lock_guard<std::mutex> lock(mutex_);
        messages_.push_back(m);
      }
      Say(fd, "250 OK queued");
    } else if (verb == "quit") {
      Say(fd, "221 Bye");
      return;
    } else if (verb == "rset" || verb == "noop") {
      Say(fd, "250 OK");
    } else {
      Say(fd, "502 Command not implemented");
    }
  }
}

bool SmtpServer::WaitForMessages(std::size_t n, int seconds) {
  // Uses the steady clock, so a change of the system time neither cuts nor stretches the wait.
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (std::chrono::steady_clock::now() < until) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (messages_.size() >= n) return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

std::vector<SmtpServer::Message> SmtpServer::messages() {
  std::lock_guard<std::mutex> lock(mutex_);
  // A copy made under the lock, so the caller can read it while more mail arrives.
  return messages_;
}

std::string MailHeader(const std::string& data, const std::string& name) {
  std::string wanted = Lower(name) + ":";
  std::size_t pos = 0;
  while (pos < data.size()) {
    std::size_t end = data.find("\r\n", pos);
    // A last line without "\r\n" still counts, up to the end of the data.
    if (end == std::string::npos) end = data.size();
    std::string line = data.substr(pos, end - pos);
    if (line.empty()) break;  // the headers end
    // Names are compared in lower case, colon included, so "to" does not match "Topic:". The first
    // match wins, and one space after the colon is dropped.
    if (Lower(line).rfind(wanted, 0) == 0) {
      std::string v = line.substr(wanted.size());
      return v.empty() || v[0] != ' ' ? v : v.substr(1);
    }
    pos = end + 2;
  }
  return "";
}

std::string MimePart(const std::string& data, const std::string& type) {
  // Lowering keeps the length, so a position found in the lowered copy is valid in data too.
  std::size_t at = Lower(data).find("content-type: " + Lower(type));
  if (at == std::string::npos) return "";
  std::size_t body = data.find("\r\n\r\n", at);
  if (body == std::string::npos) return "";
  // The part runs to the next line starting with "--", the boundary, or to the end of the data
  // when there is none.
  std::size_t end = data.find("\r\n--", body);
  std::string encoded = data.substr(body + 4, end == std::string::npos ? std::string::npos : end - body - 4);
  std::string out;
  int bits = 0, value = 0;
  for (char c : encoded) {
    int v = Base64Value(c);
    if (v < 0) continue;
    // Each character adds 6 bits, and a byte leaves as soon as 8 are waiting. For "TWFu", T is 19
    // and W is 22, so value is 1238 with 12 bits; shifted right by 4 it gives 77, "M", and 4 bits
    // stay for the next byte.
    value = (value << 6) | v;
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>((value >> bits) & 0xFF);
    }
  }
  return out;
}

}  // namespace kper::testing
