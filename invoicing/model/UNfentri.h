#pragma once
// An item of a received invoice (table NFENTRI), with the columns the purchase returns read.
#include "catalog/products/UProduto.h"

#include <QMetaType>
#include <QObject>
#include <QString>

#include <memory>

class TNfentri
{
    Q_GADGET
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(QString Numeronf MEMBER Numeronf)
    Q_PROPERTY(QString Codfornec MEMBER Codfornec)
    Q_PROPERTY(QString Codprod MEMBER Codprod)
    Q_PROPERTY(QString Codgrade MEMBER Codgrade)
    Q_PROPERTY(int Id_Item MEMBER Id_Item)
    Q_PROPERTY(double Preconf MEMBER Preconf)
    Q_PROPERTY(double Descvlr MEMBER Descvlr)
    Q_PROPERTY(QString Unidadeent MEMBER Unidadeent)
    Q_PROPERTY(double Quantidade MEMBER Quantidade)
    Q_PROPERTY(QString Codtribut MEMBER Codtribut)
    Q_PROPERTY(QString CodCSOSN MEMBER CodCSOSN)
    Q_PROPERTY(double Aliqicm MEMBER Aliqicm)
    Q_PROPERTY(double Baseicm MEMBER Baseicm)
    Q_PROPERTY(QString Cfop MEMBER Cfop)
    Q_PROPERTY(double Aliqipi MEMBER Aliqipi)
    Q_PROPERTY(double VlrIPI MEMBER VlrIPI)
    Q_PROPERTY(QString CSTIPI MEMBER CSTIPI)
    Q_PROPERTY(double BaseIPI MEMBER BaseIPI)
    Q_PROPERTY(double Aliqpis MEMBER Aliqpis)
    Q_PROPERTY(double Vlrpis MEMBER Vlrpis)
    Q_PROPERTY(QString Cstpis MEMBER Cstpis)
    Q_PROPERTY(double Vlrbasepis MEMBER Vlrbasepis)
    Q_PROPERTY(double Aliqcofins MEMBER Aliqcofins)
    Q_PROPERTY(double Vlrcofins MEMBER Vlrcofins)
    Q_PROPERTY(QString Cstcofins MEMBER Cstcofins)
    Q_PROPERTY(double Vlrbasecofins MEMBER Vlrbasecofins)
    Q_PROPERTY(double Aliqinternast MEMBER Aliqinternast)
    Q_PROPERTY(double Basestvalor MEMBER Basestvalor)
    Q_PROPERTY(double Lucrosubstrib MEMBER Lucrosubstrib)
public:
    QString Codempresa;
    QString Numeronf;
    QString Codfornec;
    QString Codprod;
    QString Codgrade;
    int Id_Item = 0;
    double Preconf = 0.0;
    double Descvlr = 0.0;
    QString Unidadeent;
    double Quantidade = 0.0;
    QString Codtribut;
    QString CodCSOSN;
    double Aliqicm = 0.0;
    double Baseicm = 0.0;
    QString Cfop;
    double Aliqipi = 0.0;
    double VlrIPI = 0.0;
    QString CSTIPI;
    double BaseIPI = 0.0;
    double Aliqpis = 0.0;
    double Vlrpis = 0.0;
    QString Cstpis;
    double Vlrbasepis = 0.0;
    double Aliqcofins = 0.0;
    double Vlrcofins = 0.0;
    QString Cstcofins;
    double Vlrbasecofins = 0.0;
    double Aliqinternast = 0.0;
    double Basestvalor = 0.0;
    double Lucrosubstrib = 0.0;
    /// Loaded on request; a goods-receipt item loaded from this record shares it.
    std::shared_ptr<TProduto> Produto;
};
Q_DECLARE_METATYPE(TNfentri)
