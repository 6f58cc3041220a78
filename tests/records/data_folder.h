#pragma once

#include <gtest/gtest.h>

#include "engine/data_file.h"
#include "platform/installation_settings.h"
#include "tests/support/temporary_folder.h"

namespace zemlo {

// An empty data folder as user ABC sees it. No module is installed until a test says so.
class DataFolderTest : public testing::Test {
 protected:
  // Leaves the file open.
  static void create(DataFile& file) {
    const std::string header = write_index_header(file.description().shape).value();
    FileCallBlock call{.operation = OP_CREATE, .index_header = header};
    ASSERT_EQ(file.access(call), STATUS_SUCCESS);
  }

  TemporaryFolder folder;
  HandoverBlock handover{
      .data_path = folder.path() / "",
      .installation_settings = write_installation_settings({.user_code = "ABC"})};
  std::unique_ptr<RecordManager> records = make_record_manager(folder.path());
  FileAccess files{*records, handover};
};

}  // namespace zemlo
