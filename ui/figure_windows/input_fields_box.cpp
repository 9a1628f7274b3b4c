/*
 * Lays out inputs of three kinds in a grid and keeps them in parallel vectors that share one
 * index, the input's place in the description. At each index exactly one of fields_, boxes_ and
 * lists_ is not null, and SetTexts() and SetColours() test them to find the kind. What the user
 * changes leaves as Edited() with that index; the plan's texts come in through SetTexts().
 */
#include "ui/figure_windows/input_fields_box.h"

#include <QFont>
#include <QGridLayout>
#include <QLabel>

#include "calc/further_inputs.h"
#include "ui/widgets/choice_box.h"
#include "ui/widgets/input_field.h"
#include "ui/widgets/text_conversion.h"
#include "ui/widgets/yes_no_box.h"
#include "wording/further_input_captions.h"

namespace ui {
namespace {

// A field holds this many digits in view.
constexpr int kFieldDigits = 7;

}  // namespace

// The strings are views, not copies, so what the plan functions return must outlive the
// description.
DescribedField DescribedFurtherInput(std::size_t position) {
  return {plan::FurtherInputKey(position),
          plan::FurtherInputFieldCaption(position),
          plan::FurtherInputWordsAt(position).unit,
          plan::FurtherInputKindAt(position),
          position,
          plan::FurtherInputWordsAt(position).block};
}

QLabel* PlainCaption(std::string_view text, QWidget* parent) {
  auto* label = new QLabel(ToQString(text), parent);
  label->setTextFormat(Qt::PlainText);
  return label;
}

InputFieldsBox::InputFieldsBox(const QString& heading, std::span<const DescribedField> described,
                               int per_row, QWidget* parent)
    : QGroupBox(heading, parent) {
  auto* grid = new QGridLayout(this);
  int next_row = 0;
  int next_column = 0;
  for (std::size_t i = 0; i < described.size(); ++i) {
    const DescribedField& described_field = described[i];
    if (!described_field.block.empty()) {
      // A row already begun is closed first; a full one has moved on by itself. With two per row
      // and three inputs placed, the heading goes to row 2 and its first input to row 3.
      if (next_column != 0) ++next_row;
      next_column = 0;
      QLabel* heading = PlainCaption(described_field.block, this);
      heading->setObjectName(ToQString(described_field.key) + "Block");
      QFont bold = heading->font();
      bold.setBold(true);
      heading->setFont(bold);
      grid->addWidget(heading, next_row++, 0, 1, per_row * 3);
    }
    // The place is noted before the counters move on. An input takes three grid columns, for
    // caption, field and unit, so the second in a row starts at column 3.
    const int row = next_row;
    const int at = next_column * 3;
    // per_row must be at least 1: with 0 this would not be met and the row would never wrap.
    if (++next_column == per_row) {
      ++next_row;
      next_column = 0;
    }
    // Stored before the kinds part ways, so that units_ and positions_ stay in step with inputs_.
    units_.push_back(ToQString(described_field.unit));
    positions_.push_back(described_field.position);
    if (described_field.kind == plan::FurtherInputKind::kChoice) {
      QLabel* caption = PlainCaption(described_field.caption, this);
      QStringList words;
      for (const std::string_view word :
           plan::FurtherInputWordsAt(described_field.position).choice_words)
        words.append(ToQString(word));
      auto* list = new ChoiceBox(words, this);
      list->setObjectName(ToQString(described_field.key));
      list->setAccessibleName(caption->text());
      caption->setBuddy(list);
      inputs_.push_back(list);
      // Each branch adds one entry to every vector, null where the kind does not apply; leaving
      // one out would shift the inputs after it.
      fields_.push_back(nullptr);
      boxes_.push_back(nullptr);
      lists_.push_back(list);
      grid->addWidget(caption, row, at);
      grid->addWidget(list, row, at + 1, 1, 2, Qt::AlignLeft);
      // Captured by value in the handler below, because the loop's locals are gone by the time the
      // user chooses. The place of a word in the list is used as the index into choices.
      const auto choices = plan::kFurtherInputRows[described_field.position].choices;
      connect(list, &ChoiceBox::Chosen, this, [this, i, choices](std::size_t chosen) {
        emit Edited(i, ToQString(choices[chosen]));
      });
      continue;
    }
    // One null for both remaining kinds, the check box and the field.
    lists_.push_back(nullptr);
    if (described_field.kind == plan::FurtherInputKind::kYesNo) {
      // Its words stand where a caption, a field and a unit would.
      auto* box = new YesNoBox(ToQString(described_field.caption), this);
      box->setObjectName(ToQString(described_field.key));
      inputs_.push_back(box);
      fields_.push_back(nullptr);
      boxes_.push_back(box);
      grid->addWidget(box, row, at, 1, 3, Qt::AlignLeft);
      connect(box, &YesNoBox::Chosen, this, [this, i](bool yes) {
        emit Edited(i, ToQString(yes ? plan::kYesText : plan::kNoText));
      });
      continue;
    }
    QLabel* caption = PlainCaption(described_field.caption, this);
    auto* field = new InputField(this);
    field->setObjectName(ToQString(described_field.key));
    field->setAccessibleName(caption->text());
    field->setAccessibleDescription(ToQString(described_field.unit));
    // As wide as its digits, however long the captions beside it.
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(QString(kFieldDigits, '0')) +
                         field->sizeHint().height());
    caption->setBuddy(field);
    inputs_.push_back(field);
    fields_.push_back(field);
    boxes_.push_back(nullptr);
    grid->addWidget(caption, row, at);
    grid->addWidget(field, row, at + 1);
    grid->addWidget(PlainCaption(described_field.unit, this), row, at + 2);
    // textEdited is sent for the user's typing but not for setText(), so SetTexts() can fill a
    // field without causing Edited().
    connect(field, &QLineEdit::textEdited, this,
            [this, i](const QString& text) { emit Edited(i, text); });
  }
}

void InputFieldsBox::SetTexts(std::span<const std::string> texts) {
  // Stops at the shorter of the two; inputs beyond the given texts keep what they show.
  for (std::size_t i = 0; i < inputs_.size() && i < texts.size(); ++i) {
    if (lists_[i] != nullptr) {
      lists_[i]->SetChoice(plan::ChoiceOf(positions_[i], texts[i]), ToQString(texts[i]));
      continue;
    }
    if (boxes_[i] != nullptr) {
      boxes_[i]->SetChoice(plan::YesNoOf(texts[i]));
      continue;
    }
    const QString text = ToQString(texts[i]);
    // setText() would move the caret to the end and drop the undo history, even for an equal text.
    if (fields_[i]->text() != text) fields_[i]->setText(text);
  }
}

void InputFieldsBox::SetColours(SheetLook look, const QPalette& palette,
                                std::optional<std::size_t> refused, const QString& why,
                                const QColor& frame) {
  for (std::size_t i = 0; i < inputs_.size(); ++i) {
    DrawnColours input = DrawnColoursOf({kInputBackground, kFieldText}, look, palette);
    // The description starts again from the unit at each call, so the reason for an earlier
    // refusal disappears once the input is no longer marked.
    QString description = units_[i];
    // An empty refused compares unequal to every index, so then no input is marked.
    const bool marked = refused == i;
    if (marked) {
      input.border = frame;
      input.focus_ring = frame;
      input.input_frame = true;
      // The reason goes on a line of its own after the unit, or stands alone where there is no
      // unit.
      description += (description.isEmpty() ? QString() : QString('\n')) + why;
    }
    // Lists and check boxes are given the frame's colour separately; a field has it only through
    // the colours in input.
    const auto refusal = marked ? std::optional<QColor>(frame) : std::nullopt;
    if (lists_[i] != nullptr)
      lists_[i]->SetColours(input, refusal);
    else if (boxes_[i] != nullptr)
      boxes_[i]->SetColours(input, refusal);
    else
      fields_[i]->SetColours(input);
    // Set for unmarked inputs too, which takes back an earlier mark.
    inputs_[i]->setProperty("refused", marked);
    inputs_[i]->setAccessibleDescription(description);
  }
}

}  // namespace ui
