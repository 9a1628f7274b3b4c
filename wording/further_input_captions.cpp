/*
 * Keeps the Japanese wording of the further inputs in one constant table and answers lookups in it
 * by position. The position is the only link to kFurtherInputRows, so the two tables must list the
 * inputs in the same order, and callers must pass a position below kFurtherInputCount. Lookups
 * that take a text first let ChoiceOf turn it into a choice's index, which then picks the word.
 * The views and references handed out point into static data and stay valid for the whole run.
 */
#include "further_input_captions.h"

#include "number_range_text.h"
#include "text_template.h"

namespace plan {
namespace {

// In the order of kTaxMethodChoices.
constexpr std::array<std::string_view, 2> kTaxMethodWords = {"累進", "一定"};
// In the order of kRepaymentMethodChoices and kPrepaymentModeChoices.
constexpr std::array<std::string_view, 2> kRepaymentMethodWords = {"元利均等", "元金均等"};
// This array and the two above stand apart from kWords because a row holds only a span, which owns
// nothing and needs words that outlive it. Swapping two words here would show a choice under the
// other one's name.
constexpr std::array<std::string_view, 2> kPrepaymentModeWords = {"期間短縮", "返済額軽減"};

// The members are filled by order, so an empty {} holds the place of each one skipped before a
// later one is given: the 返済方法 row passes over unit and check_caption to reach its words and the
// block 借入. A row left out would still compile, shifting the captions after it and leaving the
// last entry blank.
constexpr std::array<FurtherInputWords, kFurtherInputCount> kWords = {{
    // The projection's assumptions.
    {"試算期間", "年", "試算する年数"},
    {"空室率", "％", "空室で入らない家賃の割合（管理費も同じ割合で減ります）"},
    {"家賃下落率（年）", "％", "家賃が毎年下がる割合。マイナスなら毎年上がります"},
    {"大規模修繕費", "万円", "1回の大規模修繕にかかる費用"},
    {"大規模修繕の周期", "年", "大規模修繕の間隔。この年数の倍数の年に費用を計上します"},
    {"建物の固定資産税の減額期間（年）", "年",
     "新築の建物の固定資産税が半分になる年数（0 から 5）。ふつうは 3、耐火・準耐火で 3 階建て"
     "以上なら 5、各戸の床面積が 40 ㎡から 280 ㎡の外なら減額がなく 0"},
    {"耐用年数", "年", "建物の本体の減価償却の年数"},
    {"設備の割合（％）", "％",
     "建物の取得費のうち設備（給排水・電気・空調など）として別に償却する割合（0 から 100）"},
    {"設備の耐用年数", "年", "設備の減価償却の年数"},
    {"税の計算",
     {},
     "累進：所得税の速算表、復興特別所得税、住民税で計算します。一定：下の税率を掛けます",
     {},
     kTaxMethodWords},
    {"その他の課税所得（万円）", "万円",
     "給与や年金などほかの所得の課税所得（所得控除のあと）。累進で計算するときに使います"},
    {"所得税・住民税率", "％",
     "ほかの所得と合わせた所得税と住民税の税率。一定で計算するときに使います"},
    {"返済方法",
     {},
     "元利均等：毎月の返済額が同じ（金利が変われば計算し直します）。元金均等：毎月返す元金が"
     "同じで、利息は残高に応じて減ります",
     {},
     kRepaymentMethodWords,
     "借入"},
    {"金利が上がる年", "年", "金利が上がり始める年（0 から 50）。0 なら金利は上がりません"},
    {"上昇幅（ポイント）", "ポイント",
     "金利が上がるたびの上昇幅（-100 より大きく 100 より小さい数）。マイナスなら下がり、"
     "0 ％ より下にはなりません"},
    {"その後の上昇の間隔（年）", "年",
     "最初に上がった後、さらに上がる間隔（0 から 50）。0 なら一度だけ上がります"},
    {"繰上返済額（万円）", "万円",
     "一度だけ繰り上げて返済する額（0 以上）。残高を超える分は返しません"},
    {"繰上返済の年", "年",
     "繰上返済をする年（0 から 50）。その年の最後の返済の後に返します。0 ならしません"},
    {"繰上返済の方法",
     {},
     "期間短縮：毎月の返済額をそのままにして返済期間を短くします。返済額軽減：残りの期間で"
     "毎月の返済額を計算し直します",
     {},
     kPrepaymentModeWords},
    // The estate's figures.
    {"その他の財産（万円）", "万円",
     "土地と建物のほかの財産から債務を差し引いた額。負の数も入力できます"},
    {"配偶者", {}, "配偶者がいればチェックを付けます", "配偶者がいる"},
    {"子の数", "人", "子の人数（0 から 20）。配偶者と子を合わせて 1 人以上です"},
    {"路線価の割合（時価に対する％）", "％",
     "土地の時価（計画表の坪数 × 坪単価）に対する路線価の割合"},
    {"借地権割合（％）", "％", "路線価図に示された借地権割合（0 から 90）"},
    {"賃貸割合（％）", "％", "賃貸している室の割合"},
    {"小規模宅地等の特例（貸付事業用）",
     {},
     "チェックを付けると、貸付事業用宅地等として土地の 200 ㎡ までの評価を半分にします",
     "小規模宅地等の特例（貸付事業用）を適用する",
     {},
     {},
     "使う",
     "使わない"},
    {"事業的規模の貸付が3年超",
     {},
     "相続開始前 3 年を超えて事業的規模（おおむね 5 棟 10 室以上）で貸付けをしていればチェックを"
     "付けます。付けると、新たに貸した土地にも 3 年以内から特例が使えます",
     "事業的規模の貸付が3年超"},
    {"5年以内の新築の評価見直し（令和9年から）",
     {},
     "チェックを付けると、令和 9 年 1 月 1 日以後の相続で、相続開始前 5 年以内に建てた貸家を"
     "建築費総費用の 80 % で評価します（令和8年度税制改正）",
     "5年以内の新築の評価見直し（令和9年から）を当てはめる",
     {},
     {},
     "当てはめる",
     "当てはめない"},
    {"団体信用生命保険",
     {},
     "借入金に団体信用生命保険が付いていればチェックを付けます。相続のときに保険で完済され、"
     "債務として差し引かれません",
     "団体信用生命保険に加入している"},
}};

}  // namespace

std::optional<std::string_view> FurtherInputChoiceWord(std::size_t position,
                                                       std::string_view text) {
  const auto choice = ChoiceOf(position, text);
  if (!choice) return std::nullopt;
  // The index counts the row's choices, not the number typed: for 税の計算 the text "1" is the first
  // choice, index 0, and gives 累進.
  return kWords[position].choice_words[*choice];
}

std::string_view FurtherInputNote(std::size_t position, std::string_view text) {
  // A yes/no input has no unit in the table, so its note comes out empty.
  if (FurtherInputKindAt(position) != FurtherInputKind::kChoice) return kWords[position].unit;
  return FurtherInputChoiceWord(position, text).value_or(std::string_view());
}

std::string ChoicesPhrase(std::size_t position) {
  const auto choices = kFurtherInputRows[position].choices;
  std::string phrase;
  for (std::size_t i = 0; i < choices.size(); ++i) {
    // The blank after か sets off the half-width figure that follows: 1「累進」, then か and a blank,
    // then 0「一定」. Both lists are read with the same index, so a row needs a word for each of its
    // choices.
    if (i > 0) phrase += "か ";
    phrase += FillTemplate("{1}「{2}」", {choices[i], kWords[position].choice_words[i]});
  }
  return phrase;
}

std::string RefusedFurtherChoiceMessage(std::size_t position, std::string_view written) {
  return RefusedWordChoiceMessage(FurtherInputCaption(position), FurtherInputKey(position),
                                  ChoicesPhrase(position), written);
}

const FurtherInputWords& FurtherInputWordsAt(std::size_t position) { return kWords[position]; }

std::string_view FurtherInputCaption(std::size_t position) { return kWords[position].caption; }

std::string_view FurtherInputFieldCaption(std::size_t position) {
  const FurtherInputWords& words = kWords[position];
  return words.check_caption.empty() ? words.caption : words.check_caption;
}

}  // namespace plan
