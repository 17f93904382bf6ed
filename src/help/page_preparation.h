// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace vistrane {

// Qt's rich text lays out nested tables in time exponential in their depth
// and recurses once per level of nesting; a long page or a long word takes
// time in proportion. These bounds keep every page quick to show; the
// figures are from this machine (Qt 6.4, 800 x 560 window).
struct PageLimits {
    // Each level doubles the time of what it holds (15 levels took 0.4 s,
    // 20 took 11 s) and 3,000 overflowed the stack; no help page needs more
    // than a few.
    int maxTableDepth = 6;
    // Lists, block quotes and divisions; deeper ones cost little time but
    // push the text off the right edge.
    int maxBlockDepth = 32;
    // Any element at all, bold inside italic inside a link and so on.
    int maxElementDepth = 64;
    // What the page may cost to lay out, counted in characters of text:
    // 256 Ki lay out in 0.1 to 0.2 s. A line counts as 48 characters, and
    // what a table holds counts double for each level of table around it.
    qsizetype maxLength = 256 * 1024;
    // Characters without a space after which a break is allowed: a word of
    // megabytes otherwise freezes the layout.
    int maxWordLength = 64;
};

struct PreparedPage {
    QString html;
    bool truncated = false;
};

// Rewrites a help page for Qt's rich text: scripts, embedded objects,
// <base> and <meta> left out, structure nested beyond the limits
// flattened, long words given break opportunities, and a page longer than
// the limit cut, with `truncationNote` (plain text) at its end.
PreparedPage preparePage(const QString& html, const QString& truncationNote, const PageLimits& limits = {});

} // namespace vistrane
