/*
 * Shows a read-only text with a Close button in a dialog sized to its content. wantedSize()
 * measures the text in a separate document set up like the editor's, and adds the room taken by
 * the layout, frame, scroll bar and button. The constructor takes that size as it is; fitTo()
 * computes it again and limits it to a screen.
 */
#include "window/help_window.h"

#include "window/screen_fit.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStringList>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace nomogram {
namespace {

// Lines longer than this many average characters wrap.
constexpr int kReadableColumns = 90;
constexpr int kLeastWidth = 240;
constexpr int kLeastHeight = 160;

} // namespace

HelpWindow::HelpWindow(const QString& title, const QString& text, QWidget* parent)
    : QDialog(parent), text_(new QPlainTextEdit(text, this)) {
    setObjectName(QStringLiteral("help"));
    setWindowTitle(title);
    setModal(false);
    text_->setReadOnly(true);
    text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab leaves the text for Close, as in any dialog.
    text_->setTabChangesFocus(true);
    text_->setAccessibleName(title);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    close_ = buttons->button(QDialogButtonBox::Close);
    // Close has the reject role, so pressing it arrives as rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(buttons);
    setMinimumSize(kLeastWidth, kLeastHeight);
    // Has to come last: wantedSize() reads the layout, the text widget and the Close button.
    resize(wantedSize());
}

QSize HelpWindow::wantedSize() const {
    const QFontMetrics metrics(text_->font());
    const QString text = text_->toPlainText();
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    // At an average of 7 pixels a character the limit is 630: a longest line of 800 is cut to 630
    // and wraps, one of 400 keeps its 400.
    widest = std::min(widest, kReadableColumns * metrics.averageCharWidth());
    // As tall as the text wrapped at that width, a line to spare.
    QTextDocument laidOut;
    // Font and margin must match the editor's, or the text would wrap at other places than
    // measured.
    laidOut.setDefaultFont(text_->font());
    laidOut.setDocumentMargin(text_->document()->documentMargin());
    laidOut.setPlainText(text);
    // The text width includes the margins on both sides: 630 with a margin of 4 gives 638.
    laidOut.setTextWidth(widest + 2 * laidOut.documentMargin());
    const int textHeight =
        static_cast<int>(std::ceil(laidOut.size().height())) + metrics.lineSpacing();
    const QMargins around = layout()->contentsMargins();
    const int frame = 2 * text_->frameWidth();
    // Room for the scroll bar is reserved even if it stays hidden, so that its appearing does not
    // narrow the text and wrap it further.
    const int scrollBar = text_->verticalScrollBar()->sizeHint().width();
    const int width = around.left() + frame + static_cast<int>(std::ceil(laidOut.textWidth())) +
                      scrollBar + around.right();
    const int height = around.top() + frame + textHeight + layout()->spacing() +
                       close_->sizeHint().height() + around.bottom();
    return QSize(width, height);
}

void HelpWindow::fitTo(const QRect& available, QMargins frame) {
    const QSize inside = fittedInside(wantedSize(), available.size(), frame);
    // The minimum is lowered first, because resize() cannot go below it: for an inside of 200 by
    // 400 it becomes 200 by 160.
    setMinimumSize(QSize(kLeastWidth, kLeastHeight).boundedTo(inside));
    resize(inside);
}

} // namespace nomogram
