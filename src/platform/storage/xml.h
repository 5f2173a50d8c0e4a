#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brakkon {

// An element of an XML document. Comments are left out.
struct XmlElement {
  std::string name;
  std::string text;  // All text inside the element, its descendants' included.
  std::vector<XmlElement> children;

  // The first child of that name, or null.
  const XmlElement* Find(std::string_view childName) const;
};

// Gives the root element, or throws an error that names `source` and the line at fault.
XmlElement ParseXml(std::string_view text, std::string_view source);

}  // namespace brakkon
