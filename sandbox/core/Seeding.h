#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace qelora::sandbox {

class Db;
class MediaStore;

// One run of the demo data. The areas' seed steps run in one transaction and
// decide what to add by which tables were empty when the run began, so that
// an existing database gains only the parts it lacks, and parts that belong
// together (the doctors and the demo visits with them) come together. Files
// that the steps ask for are written once the rows are committed.
class Seeding {
public:
  Seeding(Db &db, MediaStore &media) : db(db), media(media) {}

  Db &db;
  MediaStore &media;

  // Whether `table` had no rows when run() began; throws std::logic_error for
  // a table that does not exist.
  bool wasEmpty(const std::string &table) const;
  // Runs `step` after the commit.
  void afterCommit(std::function<void()> step);

  // Runs `steps` inside one transaction, then the steps kept by afterCommit.
  void run(const std::function<void(Seeding &)> &steps);

private:
  std::map<std::string, bool> m_emptyAtStart;
  std::vector<std::function<void()>> m_afterCommit;
};

}  // namespace qelora::sandbox
