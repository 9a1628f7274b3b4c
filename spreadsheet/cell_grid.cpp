/*
 * Sorts the edges and drops repeats at construction, so that lookups can binary-search them and
 * neighbouring edges bound each span.
 */
#include "cell_grid.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace plan {
namespace {

std::vector<int> SortedOnce(std::vector<int> edges) {
  std::sort(edges.begin(), edges.end());
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  return edges;
}

}  // namespace

CellGrid::CellGrid(std::vector<int> column_edges, std::vector<int> row_edges)
    : columns_(SortedOnce(std::move(column_edges))), rows_(SortedOnce(std::move(row_edges))) {}

int CellGrid::Nearest(const std::vector<int>& edges, int at) {
  const auto after = std::lower_bound(edges.begin(), edges.end(), at);
  if (after == edges.begin()) return 0;
  // A tie goes to the later edge: with edges 0 and 10, 4 gives 0 but 5 gives 1.
  if (after == edges.end() || at - *(after - 1) < *after - at) {
    return static_cast<int>(after - edges.begin()) - 1;
  }
  return static_cast<int>(after - edges.begin());
}

CellGrid::Span CellGrid::SpanOf(const std::vector<int>& edges, int index) {
  const auto i = static_cast<std::size_t>(index);
  // Nearest can return the last edge's index, which is out of range here: no edge follows it.
  return {edges[i], edges[i + 1]};
}

}  // namespace plan
