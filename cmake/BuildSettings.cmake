# Build-time settings: the application's only configuration. They are cache
# variables, written into a generated header that the sources include.

set(QELORA_API_BASE_URL "" CACHE STRING "Base URL of the platform server (https://, or http:// on a loopback host)")
set(QELORA_REQUEST_SIGNING_KEY "" CACHE STRING "Key of the request signature shared with the platform server")
set(QELORA_GOOGLE_CLIENT_ID "" CACHE STRING "Google OAuth client identifier")
set(QELORA_GOOGLE_SCOPES "email profile" CACHE STRING "Google OAuth scopes, separated by spaces")
set(QELORA_GOOGLE_AUTH_ENDPOINT "https://accounts.google.com/o/oauth2/v2/auth" CACHE STRING "OAuth authorization endpoint")
set(QELORA_GOOGLE_TOKEN_ENDPOINT "https://oauth2.googleapis.com/token" CACHE STRING "OAuth token endpoint")
set(QELORA_CLINIC_ID "" CACHE STRING "Optional clinic identifier sent with the branding request")
set(QELORA_STUN_SERVERS "stun:stun.l.google.com:19302;stun:stun1.l.google.com:19302" CACHE STRING "STUN server URLs, separated by semicolons")
set(QELORA_WHATSAPP_HOST "wa.me" CACHE STRING "Host of the WhatsApp click-to-chat link")
set(QELORA_GOOGLE_LOGO_URL "https://developers.google.com/identity/images/g-logo.png" CACHE STRING "Address of the Google logo on the sign-in button")
set(QELORA_DEV_CA_CERT "" CACHE FILEPATH "Development builds only: a CA certificate to trust in addition to the system's")

if(QELORA_API_BASE_URL STREQUAL "")
  message(FATAL_ERROR "QELORA_API_BASE_URL is not set; use a preset or pass -DQELORA_API_BASE_URL=https://...")
endif()
if(QELORA_REQUEST_SIGNING_KEY STREQUAL "")
  message(FATAL_ERROR "QELORA_REQUEST_SIGNING_KEY is not set")
endif()
if(NOT QELORA_API_BASE_URL MATCHES "^https://")
  if(NOT QELORA_API_BASE_URL MATCHES "^http://(127\\.[0-9.]+|localhost|\\[::1\\])(:[0-9]+)?(/.*)?$")
    message(FATAL_ERROR "QELORA_API_BASE_URL must be https:// unless its host is a loopback address")
  endif()
endif()

# A value becomes a C++ string literal: escape backslashes and quotes.
function(qelora_cxx_string out value)
  string(REPLACE "\\" "\\\\" value "${value}")
  string(REPLACE "\"" "\\\"" value "${value}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

foreach(var API_BASE_URL REQUEST_SIGNING_KEY GOOGLE_CLIENT_ID GOOGLE_SCOPES GOOGLE_AUTH_ENDPOINT
            GOOGLE_TOKEN_ENDPOINT CLINIC_ID STUN_SERVERS WHATSAPP_HOST GOOGLE_LOGO_URL DEV_CA_CERT)
  qelora_cxx_string(QELORA_CXX_${var} "${QELORA_${var}}")
endforeach()

configure_file(${CMAKE_SOURCE_DIR}/src/app/BuildSettings.h.in
               ${CMAKE_BINARY_DIR}/generated/BuildSettings.h @ONLY)
