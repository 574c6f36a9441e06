#include "files/xml/xml_binding.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Every length up to a few steps, each with one byte above 127 at every position, in a buffer of exactly that
// length, so that a step that skips a byte of the text shows, and one that reads past it (under ASan).
TEST(XmlBinding, AsciiTextsAreToldByEveryByte) {
  for (qsizetype size = 0; size <= 40; ++size) {
    const std::unique_ptr<char[]> text(new char[size_t(size)]);
    for (qsizetype i = 0; i < size; ++i) text[size_t(i)] = char('0' + i % 64);
    EXPECT_TRUE(XMLBinding::IsAscii(text.get(), size)) << size;
    for (qsizetype at = 0; at < size; ++at) {
      const char kept = text[size_t(at)];
      text[size_t(at)] = char(0xC3);
      EXPECT_FALSE(XMLBinding::IsAscii(text.get(), size)) << size << ' ' << at;
      text[size_t(at)] = kept;
    }
  }
}

}  // namespace
