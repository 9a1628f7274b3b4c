#include "further_input_captions.h"

namespace plan {
namespace {

constexpr std::array<FurtherInputWords, kFurtherInputCount> kWords = {{
    // The projection's assumptions.
    {"試算期間", "年", "試算する年数"},
    {"空室率", "％", "空室で入らない家賃の割合（管理費も同じ割合で減ります）"},
    {"家賃下落率（年）", "％", "家賃が毎年下がる割合。マイナスなら毎年上がります"},
    {"大規模修繕費", "万円", "1回の大規模修繕にかかる費用"},
    {"大規模修繕の周期", "年", "大規模修繕の間隔。この年数の倍数の年に費用を計上します"},
    {"耐用年数", "年", "建物の減価償却の年数"},
    {"所得税・住民税率", "％", "ほかの所得と合わせた所得税と住民税の税率"},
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
     "当てはめる",
     "当てはめない"},
    {"団体信用生命保険",
     {},
     "借入金に団体信用生命保険が付いていればチェックを付けます。相続のときに保険で完済され、"
     "債務として差し引かれません",
     "団体信用生命保険に加入している"},
}};

}  // namespace

const FurtherInputWords& FurtherInputWordsAt(std::size_t position) { return kWords[position]; }

std::string_view FurtherInputCaption(std::size_t position) { return kWords[position].caption; }

std::string_view FurtherInputFieldCaption(std::size_t position) {
  const FurtherInputWords& words = kWords[position];
  return words.check_caption.empty() ? words.caption : words.check_caption;
}

}  // namespace plan
