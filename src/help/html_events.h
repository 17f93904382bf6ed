// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

namespace vistrane {

// Receives an HTML document element by element as libxml2's HTML parser
// recovers it from any input: every element that starts also ends, properly
// nested, however the input leaves its tags open. Nothing is built in memory
// and nothing recurses, so no depth or size of input exhausts the stack.
class HtmlEvents {
public:
    virtual ~HtmlEvents() = default;
    // `attributes`: name and value pairs ending with nullptr; a value is
    // nullptr for an attribute written without one. Names are lower case.
    virtual void startElement(const char* name, const char* const* attributes) = 0;
    virtual void endElement(const char* name) = 0;
    // UTF-8 text with its entities decoded; `raw` for the content of
    // <style> and <script>, which has none.
    virtual void text(const char* data, int length, bool raw) = 0;

    // Ends the reading: no call follows this one.
    void stop() { stopped_ = true; }
    bool stopped() const { return stopped_; }

private:
    bool stopped_ = false;
};

enum class HtmlEncoding {
    Declared, // as the document says in a <meta>, else guessed
    Utf8,     // already decoded: whatever the document says
};

void readHtml(const QByteArray& input, HtmlEncoding encoding, HtmlEvents& events);

// The value of attribute `name` in a startElement list, or nullptr.
const char* htmlAttribute(const char* const* attributes, const char* name);

} // namespace vistrane
