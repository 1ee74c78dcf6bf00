// The demo patient's emergency card: a diabetic with high blood pressure,
// allergic to penicillin and sulfa drugs, whose wife is the contact. The
// second demo patient has none.
#include "EmergencyArea.h"

#include "EmergencyCards.h"
#include "areas/auth/AuthArea.h"
#include "areas/auth/Users.h"
#include "core/Seeding.h"

namespace qelora::sandbox::emergency {

void seed(Seeding &seeding) {
  if (!seeding.wasEmpty("emergency_cards"))
    return;
  const auto patient = Users(seeding.db).byUsername(auth::demoPhone);
  if (!patient)
    return;
  EmergencyCards(seeding.db).update(patient->id,
                                    {{"blood_group", "O+"},
                                     {"severe_allergies", "البنسلين (Penicillin)، السلفا (Sulfa) - المكسرات"},
                                     {"chronic_conditions", "السكري من النوع الثاني، ارتفاع ضغط الدم"},
                                     {"current_life_support_meds", "ميتفورمين 500 ملغ، أملوديبين 5 ملغ"},
                                     {"emergency_contact_name", "فاطمة العبسي"},
                                     {"emergency_contact_phone", "777123456"},
                                     {"emergency_contact_relation", "زوجة"},
                                     {"critical_notes", "مريض سكري: يُفحص سكر الدم عند فقدان الوعي"},
                                     {"is_organ_donor", true}});
}

}  // namespace qelora::sandbox::emergency
