/*
 * Lays out input fields in a grid and ties them to the caller by position: an index into described
 * is also the index into fields_ and units_, into the texts of SetTexts, of the refused field and
 * in Edited. Typing goes out through Edited, while texts of the plan come in through SetTexts.
 * SetColours sets the frame and the spoken description of each field anew, so the mark of an
 * earlier refusal goes with the next call.
 */
#include "ui/input_fields_box.h"

#include <QGridLayout>
#include <QLabel>

#include "ui/input_field.h"
#include "ui/text_conversion.h"

namespace ui {
namespace {

// A field holds this many digits in view.
constexpr int kFieldDigits = 7;

}  // namespace

QLabel* PlainCaption(std::string_view text, QWidget* parent) {
  auto* label = new QLabel(ToQString(text), parent);
  label->setTextFormat(Qt::PlainText);
  return label;
}

InputFieldsBox::InputFieldsBox(const QString& heading, std::span<const DescribedField> described,
                               int per_row, QWidget* parent)
    : QGroupBox(heading, parent) {
  auto* grid = new QGridLayout(this);
  for (std::size_t i = 0; i < described.size(); ++i) {
    const DescribedField& described_field = described[i];
    QLabel* caption = PlainCaption(described_field.caption, this);
    auto* field = new InputField(this);
    field->setObjectName(ToQString(described_field.key));
    field->setAccessibleName(caption->text());
    field->setAccessibleDescription(ToQString(described_field.unit));
    // As wide as its digits, however long the captions beside it.
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(QString(kFieldDigits, '0')) +
                         field->sizeHint().height());
    caption->setBuddy(field);
    fields_.push_back(field);
    units_.push_back(ToQString(described_field.unit));
    // Each field takes three grid columns: with per_row 2, field 3 stands in row 1 from column 3.
    // per_row must not be zero.
    const int row = static_cast<int>(i) / per_row;
    const int at = static_cast<int>(i) % per_row * 3;
    grid->addWidget(caption, row, at);
    grid->addWidget(field, row, at + 1);
    grid->addWidget(PlainCaption(described_field.unit, this), row, at + 2);
    // textEdited comes for the user's changes but not for setText, so SetTexts cannot set off a
    // recalculation through Edited.
    connect(field, &QLineEdit::textEdited, this,
            [this, i](const QString& text) { emit Edited(i, text); });
  }
}

void InputFieldsBox::SetTexts(std::span<const std::string> texts) {
  for (std::size_t i = 0; i < fields_.size() && i < texts.size(); ++i) {
    const QString text = ToQString(texts[i]);
    if (fields_[i]->text() != text) fields_[i]->setText(text);
  }
}

void InputFieldsBox::SetColours(SheetLook look, const QPalette& palette,
                                std::optional<std::size_t> refused, const QString& why,
                                const QColor& frame) {
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    DrawnColours input = DrawnColoursOf({kInputBackground, kFieldText}, look, palette);
    QString description = units_[i];
    // An empty refused equals no index, so then no field is marked.
    const bool marked = refused == i;
    if (marked) {
      input.border = frame;
      input.focus_ring = frame;
      input.input_frame = true;
      description += '\n' + why;
    }
    fields_[i]->SetColours(input);
    fields_[i]->setProperty("refused", marked);
    fields_[i]->setAccessibleDescription(description);
  }
}

}  // namespace ui
