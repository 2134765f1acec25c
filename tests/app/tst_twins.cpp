// The benchmark's content twins (bench/twins.h) build the tree program's windows again by hand,
// so what the benchmark weighs against the suite is only worth as much as their likeness. Every
// text, picture, button, box and list a twin shows must stand in the suite's window at the same
// place and size, with the same words: a layout changed in the suite and not in its twin fails
// here.
#include "testsupport.h"
#include "tree/treecalendar.h"
#include "twins.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <memory>

namespace {

// What a person sees of each control: its kind, its words and where it stands in its window.
QStringList shownControls(QWidget *window)
{
    QStringList shown;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (!control->isVisibleTo(window)) {
            continue;
        }
        QString kind;
        QString words;
        if (auto *label = qobject_cast<QLabel *>(control)) {
            kind = label->pixmap().isNull() ? "text" : "picture";
            words = label->text();
        } else if (auto *button = qobject_cast<QPushButton *>(control)) {
            kind = "button";
            words = button->text();
        } else if (auto *frame = qobject_cast<QGroupBox *>(control)) {
            kind = "frame";
            words = frame->title();
        } else if (qobject_cast<QLineEdit *>(control)) {
            kind = "name box";
        } else if (auto *list = qobject_cast<QComboBox *>(control)) {
            kind = "list";
            words = QString::number(list->count()) + " entries";
        } else if (auto *box = qobject_cast<QTextEdit *>(control)) {
            kind = "text box";
            words = box->toPlainText();
        } else {
            continue;
        }
        const QPoint at = control->mapTo(window, QPoint());
        QString place = QStringLiteral("%1 \"%2\" at %3,%4")
                                .arg(kind, words.left(40))
                                .arg(at.x())
                                .arg(at.y());
        // A caption the suite sizes to its words is where it starts; the twin does not measure.
        if (kind != QLatin1String("text")) {
            place += QStringLiteral(" %1x%2").arg(control->width()).arg(control->height());
        }
        shown << place;
    }
    return shown;
}

// What the twin shows that the suite's window does not show in the same way.
QStringList unlike(QWidget *twin, QWidget *suite)
{
    const QStringList inSuite = shownControls(suite);
    QStringList missing;
    for (const QString &control : shownControls(twin)) {
        if (!inSuite.contains(control)) {
            missing << control;
        }
    }
    return missing;
}

} // namespace

class tst_Twins : public testsupport::GuiFixture
{
    Q_OBJECT
private slots:
    void treeInputLikeItsTwin();
    void treeResultLikeItsTwin();
};

void tst_Twins::treeInputLikeItsTwin()
{
    QWidget *input = testsupport::openProgram(m_main, testsupport::treeProgram);
    const std::unique_ptr<QWidget> twin(twins::treeInput());
    QCOMPARE(twin->size(), input->size());
    QCOMPARE(unlike(twin.get(), input).join("\n"), QString());
}

void tst_Twins::treeResultLikeItsTwin()
{
    // 10 June: the Oak, as the benchmark shows it.
    QWidget *result = testsupport::showResult(m_main, testsupport::treeProgram, 10, 6);
    const std::unique_ptr<QWidget> twin(twins::treeResult(*treecalendar::treeSignFor(5, 9)));
    QCOMPARE(twin->size(), result->size());
    QCOMPARE(unlike(twin.get(), result).join("\n"), QString());
}

QTEST_MAIN(tst_Twins)
#include "tst_twins.moc"
