#pragma once
// Beside a document header: its complement (table COMPPEDIDOC: the referring professional, that
// professional's commission and bonus, validity and reservation choice) and the closing record
// of a DAV at the cash desk (table DAV_ENCERRAMENTO).
#include "core/session/UFiliais.h"
#include "partners/records/UCliente.h"
#include "partners/records/UProfissional.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>

/// The held objects are shared with whoever else holds them.
class TComppedidoc
{
public:
    QDateTime Datavalidade;
    std::shared_ptr<TFiliais> Filial = std::make_shared<TFiliais>();
    QString Tipopedido;
    QString Codpedido;
    std::shared_ptr<TCliente> Cliente = std::make_shared<TCliente>();
    std::shared_ptr<TProfissional> Profissional = std::make_shared<TProfissional>();
    double Comissaoprof = 0.0;
    int Pontobonus = 0;
    QString Flag;
    double Valorbonus = 0.0;
    std::shared_ptr<TFiliais> Filialprof = std::make_shared<TFiliais>();
    int ParamEfetuarReserva = 0;
};

class TColComppedidoc : public QList<TComppedidoc>
{
public:
    /// None for a position outside the list.
    const TComppedidoc *FRetorna(qsizetype pIndex) const
    {
        return pIndex >= 0 && pIndex < size() ? &at(pIndex) : nullptr;
    }
    void PAdiciona(const TComppedidoc &pObjComppedidoc) { append(pObjComppedidoc); }
};

class TDav_encerramento
{
public:
    int Id_Encerra = 0;
    QString Codempresa;
    QString Id_dav; // the DAV or pre-sale closed
    double TrocoGerado = 0.0;
    double CreditoGerado = 0.0;
};
