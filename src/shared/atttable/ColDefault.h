#pragma once
// The value a new cell of a column takes: one constant of the column's type,
// stored with a table in a model data file as the property "Column Default".
#include "platform/mfc/CString.h"
#include "zydf/ZfHid.h"

#include <boost/shared_ptr.hpp>

namespace zyl {

class EColDefault {
  public:
    virtual ~EColDefault() = default;
    virtual boost::shared_ptr<EColDefault> Clone() const = 0;
    // A getter of another type than the default's leaves its argument alone.
    virtual void GetBool(bool & /*a_value*/) const {}
    virtual void GetCString(CString & /*a_value*/) const {}
    virtual void GetDouble(double & /*a_value*/) const {}
    virtual void GetInt(int & /*a_value*/) const {}
    virtual void SetBool(bool /*a_value*/) {}
    virtual void SetCString(const char * /*a_value*/) {}
    virtual void SetDouble(double /*a_value*/) {}
    virtual void SetInt(int /*a_value*/) {}
    // Reads (a_read true) or writes the property of the group; a failing
    // call throws ZYFileError.
    virtual int ReadWrite(bool /*a_read*/, zf_hid_t /*a_group*/, int /*a_compression*/) {
        return 0;
    }
};

class EColDefaultConstantInt : public EColDefault {
  public:
    explicit EColDefaultConstantInt(int a_value) : m_value(a_value) {}
    boost::shared_ptr<EColDefault> Clone() const override;
    void GetInt(int &a_value) const override { a_value = m_value; }
    void SetInt(int a_value) override { m_value = a_value; }
    int ReadWrite(bool a_read, zf_hid_t a_group, int a_compression) override;

  private:
    int m_value;
};

class EColDefaultConstantDouble : public EColDefault {
  public:
    explicit EColDefaultConstantDouble(double a_value) : m_value(a_value) {}
    boost::shared_ptr<EColDefault> Clone() const override;
    void GetDouble(double &a_value) const override { a_value = m_value; }
    void SetDouble(double a_value) override { m_value = a_value; }
    int ReadWrite(bool a_read, zf_hid_t a_group, int a_compression) override;

  private:
    double m_value;
};

class EColDefaultConstantCString : public EColDefault {
  public:
    explicit EColDefaultConstantCString(const CString &a_value) : m_value(a_value) {}
    boost::shared_ptr<EColDefault> Clone() const override;
    void GetCString(CString &a_value) const override { a_value = m_value; }
    void SetCString(const char *a_value) override { m_value = CString(a_value); }
    // Reading a stored text of no length keeps the value and gives -1.
    int ReadWrite(bool a_read, zf_hid_t a_group, int a_compression) override;

  private:
    CString m_value;
};

class EColDefaultConstantBool : public EColDefault {
  public:
    explicit EColDefaultConstantBool(bool a_value) : m_value(a_value) {}
    boost::shared_ptr<EColDefault> Clone() const override;
    void GetBool(bool &a_value) const override { a_value = m_value; }
    void SetBool(bool a_value) override { m_value = a_value; }
    // Stored as one int, 1 or 0.
    int ReadWrite(bool a_read, zf_hid_t a_group, int a_compression) override;

  private:
    bool m_value;
};

} // namespace zyl
