#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brakkon {

// An element of an XML document. Comments are left out.
struct XmlElement {
  // All text inside the element, its descendants' included.
  std::string Text() const;

  // The first child of that name, or null.
  const XmlElement* Find(std::string_view childName) const;

  std::string name;
  std::vector<XmlElement> children;
  // The element's own text, in pieces around its children: the first piece stands before the first child and the
  // last after the last, so there is one more piece than there are children.
  std::vector<std::string> ownText;
};

// Our files need three levels; a player's edit may add a few.
inline constexpr int kDeepestXmlNesting = 8;

// Gives the root element, or throws an error that names `source` and the line at fault. Elements nested deeper than
// `kDeepestXmlNesting`, the root counted as the first level, are refused the same way.
XmlElement ParseXml(std::string_view text, std::string_view source);

}  // namespace brakkon
