/*
 * Connects the list model to the doctor directory: the first page comes from the directory's own
 * list load, and further pages are fetched through its fetchPage.
 */
#include "features/doctors/DoctorListModel.h"

#include "core/state/StateContainer.h"
#include "features/doctors/DoctorDirectory.h"

namespace qelora {

namespace {
qint64 doctorKey(const Doctor &doctor)
{
    return doctor.id;
}
} // namespace

DoctorListModel::DoctorListModel(QObject *parent)
    : RecordListModel(Doctor::staticMetaObject, parent), m_rows(*this, doctorKey)
{
    setRows(&m_rows);
}

DoctorListModel::DoctorListModel(DoctorDirectory &directory, QObject *parent) : DoctorListModel(parent)
{
    show(directory);
}

void DoctorListModel::attach(StateContainer &state)
{
    show(*state.shared<DoctorDirectory>());
}

void DoctorListModel::show(DoctorDirectory &directory)
{
    // The callback keeps a reference to the directory, so the directory must outlive its use here.
    m_rows.setSource(directory.list(),
                     [&directory](QObject *context, int page, std::function<void(RecordRows<Doctor>::PageResult)> done) {
                         directory.fetchPage(context, page, std::move(done));
                     });
}

} // namespace qelora
