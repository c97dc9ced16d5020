// Sending mail over SMTP (libcurl): the settings of [Correo], the password
// file, addresses, and one message with one attachment.
//
//   MailSettings s = ReadMailSettings("/home/ana/.local/share/kper/kper.ini");
//   std::string password, error;
//   if (!s.password_file.empty() && !ReadPasswordFile(s.password_file, &password, &error)) ...
//   MailMessage m;
//   m.from = s.sender;  m.to = SplitAddresses("ana@x.co; luis@x.co");
//   m.subject = "Documentación Requerida";  m.attachment = "/tmp/x/Kper_RptDOE.pdf";
//   if (!SendMail(s, password, m, &error)) ...      // error: the server's or the library's words
#pragma once

#include <string>
#include <vector>

namespace kper {

struct MailSettings {
  std::string server;         // Servidor; empty: mail is not configured
  int port = 0;               // Puerto; 0: 25, 587 with STARTTLS, 465 with SSL
  std::string security;       // Seguridad: "Ninguna" (or empty), "STARTTLS", "SSL"
  std::string user;           // Usuario; empty: no authentication
  std::string sender;         // Remitente
  std::string password_file;  // ClaveArchivo
};

MailSettings ReadMailSettings(const std::string& settings_file);

// Reads the password from a regular file of the user's own that no one else
// may read or write (mode 600 or stricter); the first line, without its end.
bool ReadPasswordFile(const std::string& path, std::string* password, std::string* error);

// "ana@x.co, luis@x.co; eva@x.co" as three addresses (blanks around them dropped).
std::vector<std::string> SplitAddresses(const std::string& list);
// A plain address: one "@", no blanks, line breaks, quotes or angle brackets.
bool ValidAddress(const std::string& address);

struct MailMessage {
  std::string from;
  std::vector<std::string> to, cc;
  std::string subject;
  std::string body;             // plain text, UTF-8
  std::string attachment;       // a file's path; empty: none
  std::string attachment_name;  // the name the recipient sees
  std::string attachment_type = "application/pdf";
};

// Whether the settings can send at all: a known security, a sender, and a
// password only over TLS. False with the reason.
bool CheckMailSettings(const MailSettings& settings, std::string* error);

// Sends the message; false with the reason. Bounded in time (15 s to
// connect, 120 s in all); the certificate is verified; a password is only
// sent over TLS (a user with "Ninguna" is refused before connecting).
bool SendMail(const MailSettings& settings, const std::string& password, const MailMessage& message,
              std::string* error);

}  // namespace kper
