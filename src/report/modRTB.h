// Clickable web addresses in a report box. While a box is hooked, the web addresses in its text
// (http://, https:// and www. forms) are shown as links and a left-button press on one opens it
// in the default browser; the press then goes on to the box as usual.
#pragma once

class QTextEdit;

namespace modRTB {

// Starts recognising links in `richText`. The hook watches the box itself, so the window that
// holds it needs nothing of its own. Only one box is hooked at a time; hooking another first
// unhooks the previous one.
void HookReportLinks(QTextEdit *richText);

// Stops recognising links and restores the box's own handling. Does nothing without a hook.
void UnhookReportLinks();

} // namespace modRTB
