// An SMTP server on 127.0.0.1 for tests: it takes each message it is sent and
// keeps it, and never waits long for a client.
//
//   SmtpServer server;                       // listening on server.port()
//   ... send a message to 127.0.0.1:server.port() ...
//   server.WaitForMessages(1);               // true once one arrived (bounded)
//   server.messages()[0].recipients;         // {"ana@example.co"}
//   MimePart(server.messages()[0].data, "application/pdf");   // the decoded attachment
#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kper::testing {

class SmtpServer {
 public:
  struct Message {
    std::string from;
    std::vector<std::string> recipients;  // without angle brackets
    std::string data;                     // headers and body, lines ending in "\r\n"
  };

  SmtpServer();
  ~SmtpServer();
  int port() const { return port_; }
  // Waits up to `seconds` until `n` messages arrived.
  bool WaitForMessages(std::size_t n, int seconds = 20);
  std::vector<Message> messages();

 private:
  void Serve();
  void Talk(int client);

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::vector<Message> messages_;
  std::thread thread_;
};

// A header's value in a message ("" when missing).
std::string MailHeader(const std::string& data, const std::string& name);
// The decoded body of the first MIME part of that type ("" when none).
std::string MimePart(const std::string& data, const std::string& type);

}  // namespace kper::testing
