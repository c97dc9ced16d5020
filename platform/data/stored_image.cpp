#include "platform/data/stored_image.h"

#include "platform/data/table.h"

namespace kper::data {

std::string StoredImage(const TableInfo& table, std::string_view image) {
  // Each field goes out and comes back through the buffer's own conversions,
  // so the rules are the ones every write and read follows.
  std::string record(table.record_size, '\0');
  TableBuffer scratch(table, table.label, reinterpret_cast<unsigned char*>(record.data()));
  scratch.SetImage(image);
  for (int field : table.columns) scratch.SetValue(field, scratch.GetValue(field));
  return record;
}

}  // namespace kper::data
