#pragma once
// The company record: the first row of EMPRESA.

#include <QString>

class TFbConexao;

class TEmpresa
{
public:
    /// Reads the record on the connection (the shared one when none is given).
    explicit TEmpresa(TFbConexao *pConexao = nullptr);
    /// Reads it again; a table without rows leaves every text empty.
    void Refresh();

    const QString &Empresa() const { return vEmpresa; }
    const QString &Sistemas() const { return vSistemas; }
    const QString &DirEmpresa() const { return vDirEmpresa; }
    const QString &TipoSistema() const { return vTipoSistema; }
    const QString &EmpresaRel() const { return vEmpresaRel; }
    /// Controle1 to Controle8 by number (1 to 8).
    const QString &Controle(int pNumero) const { return vControles.at(pNumero - 1); }

private:
    TFbConexao &vConexao;
    QString vEmpresa;
    QString vSistemas;
    QString vDirEmpresa;
    QString vTipoSistema;
    QString vEmpresaRel;
    QList<QString> vControles = QList<QString>(8);
};
