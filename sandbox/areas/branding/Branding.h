#pragma once

#include <mutex>

#include "core/Reply.h"

namespace qelora::sandbox {

// The reply of GET /api/public/branding/. Tests replace it through
// POST /__admin/branding (see BrandingHandlers.cpp).
class Branding {
public:
  struct Reply {
    int status = 200;
    Json body;
  };

  Branding();

  Reply current() const;
  // Keeps the success envelope and replaces its "data".
  void setData(Json data);
  // Replaces the whole reply, whatever its shape.
  void setReply(int status, Json body);
  void reset();

  static Json defaultData();

private:
  mutable std::mutex m_mutex;
  Reply m_reply;
};

}  // namespace qelora::sandbox
