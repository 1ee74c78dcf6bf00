#pragma once

namespace qelora::sandbox {
class Db;
class Router;
class Seeding;
}  // namespace qelora::sandbox

namespace qelora::sandbox::payments {

// The consultation fee of an appointment: the clinic's payment accounts
// ("api/clinics/{clinicId}/payment-methods/"), the payment notices that a
// patient sends for an own appointment, with a transfer's receipt, and their
// state as the hospital checks them (AppointmentPayments).

void schema(Db &db);                      // PaymentsSchema.cpp
void seed(Seeding &seeding);              // PaymentsSeed.cpp: the accounts, and a pending transfer
void routes(Router &api, Router &admin);  // PaymentsHandlers.cpp

}  // namespace qelora::sandbox::payments
