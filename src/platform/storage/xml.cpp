/*
 * Parses XML text with pugixml and copies the tree into plain XmlElement values, so a caller holds
 * no pugixml node. ParseXml loads the text, then one Converter walks down from the root. The same
 * Converter words the errors, so a syntax error and too deep a nesting both name the source and
 * the line.
 */
#include "platform/storage/xml.h"

#include <fmt/core.h>

#include <algorithm>
#include <pugixml.hpp>
#include <stdexcept>

namespace brakkon {
namespace {

class Converter {
 public:
  Converter(std::string_view text, std::string_view source) : text_(text), source_(source) {}

  // The depth is bounded, so the recursion is.
  XmlElement Convert(const pugi::xml_node& node, int depth) const {
    if (depth > kDeepestXmlNesting) {
      Fail(node.offset_debug(), fmt::format("elements nest more than {} deep", kDeepestXmlNesting));
    }
    XmlElement element;
    element.name = node.name();
    // The first piece is there before any child, so `back()` below is valid and an element without
    // children still has one piece.
    element.ownText.emplace_back();
    for (const pugi::xml_node& child : node.children()) {
      if (child.type() == pugi::node_element) {
        element.children.push_back(Convert(child, depth + 1));
        element.ownText.emplace_back();
      } else {
        // By default pugixml drops comments and text that is only white space. Neighbouring text
        // and CDATA nodes join into one piece.
        element.ownText.back() += child.value();
      }
    }
    return element;
  }

  [[noreturn]] void Fail(std::ptrdiff_t offset, std::string_view fault) const {
    const std::string_view before = text_.substr(0, static_cast<std::size_t>(std::max<std::ptrdiff_t>(offset, 0)));
    throw std::runtime_error(fmt::format("{}, line {}: {}", source_, 1 + std::ranges::count(before, '\n'), fault));
  }

 private:
  std::string_view text_;
  std::string_view source_;
};

void AppendText(const XmlElement& element, std::string& text) {
  // Pieces and children take turns: in `<p>a<b>c</b>d</p>` the pieces "a" and "d" stand around the
  // child, which gives "acd".
  for (std::size_t i = 0; i < std::max(element.ownText.size(), element.children.size()); ++i) {
    if (i < element.ownText.size()) text += element.ownText[i];
    if (i < element.children.size()) AppendText(element.children[i], text);
  }
}

}  // namespace

std::string XmlElement::Text() const {
  std::string text;
  AppendText(*this, text);
  return text;
}

const XmlElement* XmlElement::Find(std::string_view childName) const {
  const auto found = std::ranges::find(children, childName, &XmlElement::name);
  return found == children.end() ? nullptr : &*found;
}

XmlElement ParseXml(std::string_view text, std::string_view source) {
  const Converter converter(text, source);
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
  // A document without a root element fails here too, so the conversion below starts from a real
  // node.
  if (!result) converter.Fail(result.offset, result.description());
  return converter.Convert(document.document_element(), 1);
}

}  // namespace brakkon
