#pragma once

namespace qelora::sandbox {

class Router;

// Each area of the API adds its routes here.
void registerAuthHandlers(Router &router);
void registerProfileHandlers(Router &router);
void registerPublicHandlers(Router &router);
void registerDoctorHandlers(Router &router);
void registerAppointmentHandlers(Router &router);
void registerAdminHandlers(Router &router);
void registerAppointmentAdminHandlers(Router &router);
// The Google sign-in provider and its admin switch (OAuthHandlers.cpp).
void registerOAuthHandlers(Router &router);
void registerOAuthAdminHandlers(Router &router);

}  // namespace qelora::sandbox
