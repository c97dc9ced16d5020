/*
 * Reads test output back: XML or HTML through libxml2 and XPath, plain files, zip entries and the
 * output of child programs. A parsed document turns each node an XPath selects into a map of its
 * attributes plus its text. Markup that does not parse, a bad XPath or a missing zip entry is
 * recorded as a test failure and gives an empty result, so the calling test goes on.
 */
#include "platform/report/testing/read_back.h"

#include <gtest/gtest.h>
#include <libxml/HTMLparser.h>
#include <libxml/parser.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <fstream>
#include <iterator>
#include <sstream>

namespace kper::testing {

struct XmlDocument::Impl {
  xmlDocPtr doc = nullptr;
  std::map<std::string, std::string> namespaces;
  ~Impl() {
    if (doc) xmlFreeDoc(doc);
  }
};

XmlDocument::XmlDocument() : impl_(std::make_unique<Impl>()) {}
// Defined here because destroying the unique_ptr needs the complete Impl. A moved-from document
// has no impl_, so ok and Select must not be called on it.
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument::~XmlDocument() = default;

XmlDocument XmlDocument::Parse(const std::string& text, const std::map<std::string, std::string>& namespaces,
                               bool html) {
  XmlDocument d;
  d.impl_->namespaces = namespaces;
  if (html)
    d.impl_->doc = htmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, "UTF-8",
                                  HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET);
  else
    d.impl_->doc = xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr,
                                 XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  // ADD_FAILURE does not stop the test; the document comes back with ok() false and Select then
  // finds nothing.
  if (!d.impl_->doc) ADD_FAILURE() << "the document does not parse:\n" << text.substr(0, 2000);
  return d;
}

bool XmlDocument::ok() const { return impl_->doc != nullptr; }

std::vector<Node> XmlDocument::Select(const std::string& xpath) const {
  std::vector<Node> out;
  if (!impl_->doc) return out;
  xmlXPathContextPtr ctx = xmlXPathNewContext(impl_->doc);
  for (const auto& [prefix, uri] : impl_->namespaces)
    xmlXPathRegisterNs(ctx, reinterpret_cast<const xmlChar*>(prefix.c_str()),
                       reinterpret_cast<const xmlChar*>(uri.c_str()));
  xmlXPathObjectPtr result = xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(xpath.c_str()), ctx);
  // An expression that gives a number or string, such as count(), has no node set and yields an
  // empty list.
  if (!result) {
    ADD_FAILURE() << "bad XPath " << xpath;
  } else if (result->nodesetval) {
    for (int i = 0; i < result->nodesetval->nodeNr; ++i) {
      xmlNodePtr n = result->nodesetval->nodeTab[i];
      Node node;
      for (xmlAttrPtr a = n->properties; a; a = a->next) {
        xmlChar* v = xmlNodeGetContent(reinterpret_cast<xmlNodePtr>(a));
        std::string name = reinterpret_cast<const char*>(a->name);
        // A namespaced attribute is keyed with the document's own prefix, as in "xlink:href",
        // whatever prefixes the caller registered.
        if (a->ns && a->ns->prefix) name = std::string(reinterpret_cast<const char*>(a->ns->prefix)) + ":" + name;
        node[name] = v ? reinterpret_cast<const char*>(v) : "";
        xmlFree(v);
      }
      xmlChar* t = xmlNodeGetContent(n);
      node[""] = t ? reinterpret_cast<const char*>(t) : "";
      xmlFree(t);
      out.push_back(std::move(node));
    }
  }
  if (result) xmlXPathFreeObject(result);
  xmlXPathFreeContext(ctx);
  return out;
}

std::vector<std::string> XmlDocument::Texts(const std::string& xpath) const {
  std::vector<std::string> out;
  for (const Node& n : Select(xpath)) out.push_back(n.at(""));
  return out;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string ZipEntry(const std::string& path, const std::string& entry) {
  int code = 0;
  zip_t* z = zip_open(path.c_str(), ZIP_RDONLY, &code);
  if (!z) {
    ADD_FAILURE() << path << " is not a zip file (" << code << ")";
    return "";
  }
  std::string out;
  zip_stat_t st;
  zip_file_t* f = zip_stat(z, entry.c_str(), 0, &st) == 0 ? zip_fopen(z, entry.c_str(), 0) : nullptr;
  if (!f) {
    ADD_FAILURE() << path << " has no entry " << entry;
  } else {
    out.resize(st.size);
    zip_int64_t n = zip_fread(f, out.data(), st.size);
    if (n < 0) out.clear();
    zip_fclose(f);
  }
  zip_close(z);
  return out;
}

std::string RunProgram(const std::vector<std::string>& argv, int* status) {
  int pipefd[2];
  if (pipe(pipefd) != 0) {
    // 127 is the shell's code for a command not found; here it also covers a failed pipe and a
    // child ended by a signal.
    if (status) *status = 127;
    return "";
  }
  pid_t pid = fork();
  if (pid == 0) {
    dup2(pipefd[1], 1);
    close(pipefd[0]);
    close(pipefd[1]);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    // _exit skips the stdio buffers and exit handlers copied from the parent, which must not run
    // twice.
    _exit(127);
  }
  // While the parent holds a write end, read would never report the end of the output. The pipe is
  // drained before waitpid, since a child blocked on a full pipe would never exit.
  close(pipefd[1]);
  std::string out;
  char buf[4096];
  ssize_t n;
  while ((n = read(pipefd[0], buf, sizeof buf)) > 0) out.append(buf, static_cast<std::size_t>(n));
  close(pipefd[0]);
  int st = 0;
  waitpid(pid, &st, 0);
  if (status) *status = WIFEXITED(st) ? WEXITSTATUS(st) : 127;
  return out;
}

bool HaveProgram(const std::string& name) {
  int status = 0;
  // The name goes in as $0, so the shell does not parse it as code.
  RunProgram({"sh", "-c", "command -v \"$0\" >/dev/null", name}, &status);
  return status == 0;
}

}  // namespace kper::testing
