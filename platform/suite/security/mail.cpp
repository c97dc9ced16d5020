/*
 * Reads the SMTP settings and the password file, splits and checks addresses, and sends one
 * message through libcurl, blocking until the transfer ends or times out. A caller reads the
 * settings, then the password when a file is named, and hands both to SendMail, which checks the
 * settings again itself. Failures come back as false with a Spanish text in an error string that
 * may be null. The only state kept between calls is the result of libcurl's global start.
 */
#include "platform/suite/security/mail.h"

#include <curl/curl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <memory>

#include "platform/report/xml_text.h"
#include "platform/runtime/ini_file.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/text.h"

namespace kper {
namespace {

std::string Trim(const std::string& s) { return CLIP(LEFT(s)); }

// A header value on one line: line breaks would start headers of their own.
std::string OneLine(std::string s) {
  for (char& c : s)
    if (c == '\r' || c == '\n') c = ' ';
  return s;
}

// A header text as RFC 2047 encoded words when it is not plain ASCII.
std::string HeaderText(const std::string& s) {
  // The bytes are read as unsigned: with a signed char no byte would reach 0x80 and accented text
  // would go out raw. One such byte encodes the whole text.
  for (unsigned char c : s)
    if (c >= 0x80) return "=?UTF-8?B?" + report::Base64(s) + "?=";
  return s;
}

std::string Join(const std::vector<std::string>& v) {
  std::string out;
  for (const std::string& a : v) out += (out.empty() ? "" : ", ") + a;
  return out;
}

struct CurlDeleter {
  void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct ListDeleter {
  void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};
// unique_ptr calls these deleters only for non-null pointers, so each early return in SendMail
// frees just what was already built.
struct MimeDeleter {
  void operator()(curl_mime* m) const { curl_mime_free(m); }
};

}  // namespace

MailSettings ReadMailSettings(const std::string& settings_file) {
  IniFile ini(settings_file);
  MailSettings s;
  s.server = Trim(ini.Get("Correo", "Servidor"));
  // A missing port reads as 0, which SendMail replaces by the usual port for the security chosen.
  s.port = static_cast<int>(TextToLong(ini.Get("Correo", "Puerto", "0")));
  s.security = Trim(ini.Get("Correo", "Seguridad"));
  s.user = Trim(ini.Get("Correo", "Usuario"));
  s.sender = Trim(ini.Get("Correo", "Remitente"));
  s.password_file = Trim(ini.Get("Correo", "ClaveArchivo"));
  return s;
}

// Writes the password only on success. Unlike error, the password pointer must not be null.
bool ReadPasswordFile(const std::string& path, std::string* password, std::string* error) {
  std::string resolved = ResolvePath(path).string();
  // stat follows symbolic links, so the type, owner and mode checked are those of the target.
  struct stat st {};
  if (::stat(resolved.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
    if (error) *error = "No se encontró el archivo de la clave del correo (" + resolved + ").";
    return false;
  }
  // The mask 077 covers every group and other bit: 0600 & 077 is 0 and passes, 0640 & 077 is 040
  // and is refused.
  if (st.st_uid != ::geteuid() || (st.st_mode & 077) != 0) {
    if (error)
      *error = "El archivo de la clave del correo (" + resolved +
               ") debe ser del usuario que usa el programa y solo de él (chmod 600).";
    return false;
  }
  std::ifstream in(resolved, std::ios::binary);
  std::string line;
  // An empty file fails here, but a file whose first line is empty gives an empty password and
  // succeeds.
  if (!in || !std::getline(in, line)) {
    if (error) *error = "No se pudo leer el archivo de la clave del correo (" + resolved + ").";
    return false;
  }
  // getline drops only the line feed, so a file with CR LF ends would leave a carriage return in
  // the password. Blanks are kept, as they may belong to it.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  *password = line;
  return true;
}

std::vector<std::string> SplitAddresses(const std::string& list) {
  std::vector<std::string> out;
  std::string current;
  for (char c : list + ",") {
    if (c == ',' || c == ';') {
      std::string a = Trim(current);
      if (!a.empty()) out.push_back(a);
      current.clear();
    } else {
      current += c;
    }
  }
  return out;
}

bool ValidAddress(const std::string& a) {
  std::size_t at = a.find('@');
  if (at == std::string::npos || at == 0 || at + 1 >= a.size() || a.find('@', at + 1) != std::string::npos)
    return false;
  // Refusing everything up to the blank also refuses CR and LF; SendMail relies on this when it
  // puts addresses into headers and angle brackets unchanged. Bytes above 0x7F pass.
  for (unsigned char c : a)
    if (c <= ' ' || c == '<' || c == '>' || c == '"' || c == ',' || c == ';' || c == '(' || c == ')' || c == 0x7F)
      return false;
  // The search starts at the "@", so "ana.ruiz@servidor" is refused: its only dot is in the name.
  return a.find('.', at) != std::string::npos;
}

// Reports the first failure only. The security word is compared in upper case, and an empty one
// counts as "NINGUNA", which is accepted only without a user.
bool CheckMailSettings(const MailSettings& s, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  std::string security = UPPER(s.security);
  bool tls = security == "SSL" || security == "STARTTLS";
  if (s.server.empty())
    return fail("No está configurado el servidor de correo (sección [Correo] del archivo de configuración).");
  if (!tls && !security.empty() && security != "NINGUNA")
    return fail("La seguridad del correo \"" + s.security + "\" no se conoce: use Ninguna, STARTTLS o SSL.");
  if (!s.user.empty() && !tls)
    return fail("El servidor de correo pide usuario y clave: configure Seguridad=STARTTLS o SSL para no enviar la clave sin cifrar.");
  if (!ValidAddress(s.sender)) return fail("La dirección del remitente \"" + s.sender + "\" (Remitente) no es válida.");
  return true;
}

bool SendMail(const MailSettings& s, const std::string& password, const MailMessage& m, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  if (!CheckMailSettings(s, error)) return false;
  std::string security = UPPER(s.security);
  bool ssl = security == "SSL";
  bool starttls = security == "STARTTLS";
  // The message's sender is checked apart from the configured one, since a caller may set another.
  if (!ValidAddress(m.from)) return fail("La dirección del remitente \"" + m.from + "\" no es válida.");
  if (m.to.empty()) return fail("Indique al menos un destinatario.");
  for (const auto* list : {&m.to, &m.cc})
    for (const std::string& a : *list)
      if (!ValidAddress(a)) return fail("La dirección \"" + a + "\" no es válida.");

  // A local static runs this once, even with several threads. A failed start is remembered too,
  // and every later call is refused.
  static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  if (!initialised) return fail("No se pudo iniciar el envío de correo.");
  // Declared before the lists and the MIME tree, so it is destroyed after them.
  std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
  if (!curl) return fail("No se pudo iniciar el envío de correo.");
  CURL* c = curl.get();
  int port = s.port > 0 ? s.port : ssl ? 465 : starttls ? 587 : 25;
  std::string url = std::string(ssl ? "smtps://" : "smtp://") + s.server + ":" + std::to_string(port);
  // libcurl writes its detailed error here during the transfer, so the buffer must live as long as
  // the handle is in use.
  char why[CURL_ERROR_SIZE] = "";
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, why);
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
  // Keeps libcurl from using signals for its timeouts, which would affect the whole process.
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 15L);
  curl_easy_setopt(c, CURLOPT_TIMEOUT, 120L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  // CURLUSESSL_ALL makes the transfer fail when the server offers no TLS, instead of going on in
  // plain text with the password.
  if (starttls) curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
  if (!s.user.empty()) {
    curl_easy_setopt(c, CURLOPT_USERNAME, s.user.c_str());
    curl_easy_setopt(c, CURLOPT_PASSWORD, password.c_str());
  }
  std::string from = "<" + m.from + ">";
  curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.c_str());
  std::unique_ptr<curl_slist, ListDeleter> recipients;
  // On failure curl_slist_append returns null and leaves the list as it was, still owned. On
  // success it returns the head, the same pointer once the list has entries, so release must come
  // before reset or reset would free the list just extended.
  auto append = [](std::unique_ptr<curl_slist, ListDeleter>& list, const std::string& text) {
    curl_slist* l = curl_slist_append(list.get(), text.c_str());
    if (l) {
      list.release();
      list.reset(l);
    }
    return l != nullptr;
  };
  for (const auto* list : {&m.to, &m.cc})
    for (const std::string& a : *list)
      if (!append(recipients, "<" + a + ">")) return fail("No hay memoria para el correo.");
  // libcurl does not copy this list or the headers below; both must live until the transfer ends.
  curl_easy_setopt(c, CURLOPT_MAIL_RCPT, recipients.get());

  std::unique_ptr<curl_slist, ListDeleter> headers;
  bool ok = append(headers, "From: " + m.from) && append(headers, "To: " + Join(m.to)) &&
            (m.cc.empty() || append(headers, "Cc: " + Join(m.cc))) &&
            append(headers, "Subject: " + HeaderText(OneLine(m.subject)));
  if (!ok) return fail("No hay memoria para el correo.");
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());

  std::unique_ptr<curl_mime, MimeDeleter> mime(curl_mime_init(c));
  curl_mimepart* text = curl_mime_addpart(mime.get());
  curl_mime_data(text, m.body.c_str(), CURL_ZERO_TERMINATED);
  curl_mime_type(text, "text/plain; charset=UTF-8");
  curl_mime_encoder(text, "quoted-printable");
  if (!m.attachment.empty()) {
    curl_mimepart* file = curl_mime_addpart(mime.get());
    // The contents are read during the transfer, so the file must stay in place until
    // curl_easy_perform returns.
    if (curl_mime_filedata(file, m.attachment.c_str()) != CURLE_OK)
      return fail("No se pudo leer el archivo adjunto " + m.attachment + ".");
    // Comes after curl_mime_filedata, which sets a file name of its own from the path.
    curl_mime_filename(file, OneLine(m.attachment_name.empty() ? m.attachment : m.attachment_name).c_str());
    curl_mime_type(file, m.attachment_type.c_str());
    curl_mime_encoder(file, "base64");
  }
  curl_easy_setopt(c, CURLOPT_MIMEPOST, mime.get());

  CURLcode rc = curl_easy_perform(c);
  // The buffer's text is more exact, but not every failure fills it; the general text for the code
  // is the fallback.
  if (rc != CURLE_OK) return fail(std::string(why[0] ? why : curl_easy_strerror(rc)));
  return true;
}

}  // namespace kper
