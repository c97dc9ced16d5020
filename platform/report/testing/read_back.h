// Reading the report's outputs back in tests, with readers that are not ours:
// libxml2 for SVG, HTML, XML and the word-processor document, libzip for the
// zipped formats, and outside programs (pdftotext, pdfinfo, python3) run
// without a shell.
//
//   XmlDocument svg = XmlDocument::Parse(ReadFile(page), {{"s", "http://www.w3.org/2000/svg"}});
//   auto texts = svg.Select("//s:text");          // each: attributes and "" for its text
//   texts[0].at("x");  texts[0].at("");
//   std::string xml = ZipEntry("/tmp/x.docx", "word/document.xml");
//   std::string pdf_text = RunProgram({"pdftotext", "-layout", "/tmp/x.pdf", "-"});
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kper::testing {

using Node = std::map<std::string, std::string>;  // attribute name -> value; "" -> the node's text

class XmlDocument {
 public:
  // Parses XML (or HTML); a document that does not parse fails the test and selects nothing.
  static XmlDocument Parse(const std::string& text, const std::map<std::string, std::string>& namespaces = {},
                           bool html = false);
  XmlDocument(XmlDocument&&) noexcept;
  ~XmlDocument();
  bool ok() const;
  // The elements an XPath expression selects, in document order.
  std::vector<Node> Select(const std::string& xpath) const;
  // The text of each selected element.
  std::vector<std::string> Texts(const std::string& xpath) const;

 private:
  XmlDocument();
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

std::string ReadFile(const std::string& path);
// One entry of a zip file ("" and a test failure when it is missing).
std::string ZipEntry(const std::string& zip, const std::string& entry);
// Runs a program and answers what it wrote on standard output; the exit
// status goes to `status` (a failure to start is 127).
std::string RunProgram(const std::vector<std::string>& argv, int* status = nullptr);
// Whether a program is on the PATH.
bool HaveProgram(const std::string& name);

}  // namespace kper::testing
