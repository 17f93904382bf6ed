// SPDX-License-Identifier: MIT
#include "help/html_events.h"

#include <libxml/HTMLparser.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>

#include <strings.h>

#include <climits>
#include <cstring>

namespace vistrane {

namespace {

struct Reader {
    htmlParserCtxtPtr context;
    HtmlEvents& events;

    // The parser may still close elements after a stop; they are not passed on.
    bool deliver() const { return !events.stopped(); }
    void afterCall() const {
        if (events.stopped()) xmlStopParser(context);
    }
};

const char* text(const xmlChar* s) { return reinterpret_cast<const char*>(s); }

void onStart(void* r, const xmlChar* name, const xmlChar** attributes) {
    auto* reader = static_cast<Reader*>(r);
    if (!reader->deliver() || !name) return;
    static const char* const none[] = {nullptr};
    reader->events.startElement(text(name), attributes ? reinterpret_cast<const char* const*>(attributes) : none);
    reader->afterCall();
}

void onEnd(void* r, const xmlChar* name) {
    auto* reader = static_cast<Reader*>(r);
    if (!reader->deliver() || !name) return;
    reader->events.endElement(text(name));
    reader->afterCall();
}

void onText(void* r, const xmlChar* data, int length) {
    auto* reader = static_cast<Reader*>(r);
    if (!reader->deliver() || length <= 0) return;
    reader->events.text(text(data), length, false);
    reader->afterCall();
}

void onRawText(void* r, const xmlChar* data, int length) {
    auto* reader = static_cast<Reader*>(r);
    if (!reader->deliver() || length <= 0) return;
    reader->events.text(text(data), length, true);
    reader->afterCall();
}

} // namespace

void readHtml(const QByteArray& input, HtmlEncoding encoding, HtmlEvents& events) {
    if (input.isEmpty()) return;
    static const bool initialised = (xmlInitParser(), true);
    Q_UNUSED(initialised);
    const int size = int(qMin<qsizetype>(input.size(), INT_MAX));
    htmlParserCtxtPtr context = htmlCreateMemoryParserCtxt(input.constData(), size);
    if (!context) return;
    int options = HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET;
    if (encoding == HtmlEncoding::Utf8) {
        options |= HTML_PARSE_IGNORE_ENC;
        if (xmlCharEncodingHandlerPtr utf8 = xmlFindCharEncodingHandler("UTF-8")) xmlSwitchToEncoding(context, utf8);
    }
    htmlCtxtUseOptions(context, options);
    // Our handlers replace the ones that build a tree; the context owns the
    // handler block and frees it.
    xmlSAXHandler* sax = context->sax;
    memset(sax, 0, sizeof *sax);
    sax->startElement = onStart;
    sax->endElement = onEnd;
    sax->characters = onText;
    sax->ignorableWhitespace = onText;
    sax->cdataBlock = onRawText;
    Reader reader{context, events};
    context->userData = &reader;
    htmlParseDocument(context);
    if (context->myDoc) xmlFreeDoc(context->myDoc);
    context->myDoc = nullptr;
    htmlFreeParserCtxt(context);
}

const char* htmlAttribute(const char* const* attributes, const char* name) {
    for (const char* const* a = attributes; a && a[0]; a += 2)
        if (strcasecmp(a[0], name) == 0) return a[1];
    return nullptr;
}

} // namespace vistrane
