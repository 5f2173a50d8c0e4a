#include "platform/storage/xml.h"

#include <fmt/core.h>

#include <algorithm>
#include <pugixml.hpp>
#include <stdexcept>

namespace brakkon {
namespace {

XmlElement Convert(const pugi::xml_node& node) {
  XmlElement element;
  element.name = node.name();
  for (const pugi::xml_node& child : node.children()) {
    if (child.type() == pugi::node_element) {
      element.children.push_back(Convert(child));
      element.text += element.children.back().text;
    } else {
      element.text += child.value();
    }
  }
  return element;
}

}  // namespace

const XmlElement* XmlElement::Find(std::string_view childName) const {
  const auto found = std::ranges::find(children, childName, &XmlElement::name);
  return found == children.end() ? nullptr : &*found;
}

XmlElement ParseXml(std::string_view text, std::string_view source) {
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
  if (!result) {
    const auto line = 1 + std::ranges::count(text.substr(0, static_cast<std::size_t>(result.offset)), '\n');
    throw std::runtime_error(fmt::format("{}, line {}: {}", source, line, result.description()));
  }
  return Convert(document.document_element());
}

}  // namespace brakkon
