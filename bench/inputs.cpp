// What a whole text delivered at once costs the boxes that take text: a megabyte, and exactly what
// the box can still hold, in one key event or one input-method commit, into the oracle's question
// box and a name box. Both keep at most 32767 characters; the time should follow what they keep,
// not what they are offered.
#include "birth/NameLineEdit.h"
#include "desktop/application.h"
#include "measure.h"
#include "oracle/QuestionBox.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>

namespace {

template<class Box>
void offer(const char *name, const QString &text, bool inputMethod)
{
    QWidget window;
    auto *box = new Box("box", &window);
    box->resize(450, 60);
    window.show();
    measure(name, [&] {
        if (inputMethod) {
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QApplication::sendEvent(box, &commit);
        } else {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
            QApplication::sendEvent(box, &press);
        }
    });
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    application::setUp();
    const QString megabyte(1 << 20, QLatin1Char('q'));
    const QString limit = megabyte.left(QuestionBox::maxLength);
    offer<QuestionBox>("question box, 1 MB key event", megabyte, false);
    offer<QuestionBox>("question box, 32767 key event", limit, false);
    offer<QuestionBox>("question box, 1 MB commit", megabyte, true);
    offer<QuestionBox>("question box, 32767 commit", limit, true);
    offer<NameLineEdit>("name box, 1 MB key event", megabyte, false);
    offer<NameLineEdit>("name box, 32767 key event", limit, false);
    offer<NameLineEdit>("name box, 1 MB commit", megabyte, true);
    offer<NameLineEdit>("name box, 32767 commit", limit, true);
    return 0;
}
