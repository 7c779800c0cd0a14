#include "Shared1/util/MemberValue.h"

namespace zyl {

struct MemberGroup::Impl {
    std::string name;
    std::vector<MemberBase *> members;
};

MemberGroup::MemberGroup(const std::string &name)
    : m_impl(std::make_shared<Impl>(Impl{name, {}})) {}

void MemberGroup::Add(MemberBase *member) {
    if (member)
        m_impl->members.push_back(member);
}

void MemberGroup::Write(std::ostream &out) const {
    out << ' ' << m_impl->name;
    for (const MemberBase *member : m_impl->members)
        member->Write(out);
}

void MemberGroup::Read(std::istream &in) {
    in.clear();
    std::string word;
    in >> word;
    if (word != m_impl->name)
        throw std::runtime_error("Error: Expected " + m_impl->name + " not " + word);
    for (MemberBase *member : m_impl->members)
        member->Read(in);
}

} // namespace zyl
