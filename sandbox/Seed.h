#pragma once

namespace qelora::sandbox {

class Db;
class Users;
class MediaStore;

// Demo data, each part added only where its table is empty, so that an
// existing database gains the parts added since it was made: the demo
// patient; the doctor directory with working hours; and, with the doctors,
// a few appointments of the demo patient. The doctors' pictures are written
// to the media folder whenever they are missing.
void seedDemoData(Db &db, Users &users, MediaStore &media);

// The doctor directory (SeedDoctors.cpp).
void seedDoctors(Db &db);
void writeDoctorPictures(Db &db, MediaStore &media);

}  // namespace qelora::sandbox
