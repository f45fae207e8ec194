#pragma once
// The settings of exchanges of sold goods (table PARAMTROCAS), one row for the whole company.
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TParamtrocas
{
    Q_GADGET
    Q_PROPERTY(int Permiteitemsemdoctoorigem MEMBER Permiteitemsemdoctoorigem)
    Q_PROPERTY(QString Codoperdoctoident MEMBER Codoperdoctoident)
    Q_PROPERTY(QString Codoperdoctonaoident MEMBER Codoperdoctonaoident)
    Q_PROPERTY(int QtdePadraoDiasConsulta MEMBER QtdePadraoDiasConsulta)
    Q_PROPERTY(int QtdePadraoDocumentos MEMBER QtdePadraoDocumentos)
    Q_PROPERTY(int Movimentacaodeestoque MEMBER Movimentacaodeestoque)
    Q_PROPERTY(QString UsuariosPermissaoSemDocOrig MEMBER UsuariosPermissaoSemDocOrig)
    Q_PROPERTY(QString UsuariosPermissaoPrecoPromo MEMBER UsuariosPermissaoPrecoPromo)
    Q_PROPERTY(int Trocaitemprecopromocional MEMBER Trocaitemprecopromocional)
    Q_PROPERTY(int Emitecomprovantedetroca MEMBER Emitecomprovantedetroca)
    Q_PROPERTY(int Alteracreditoitem MEMBER Alteracreditoitem)
    Q_PROPERTY(QString UsuariosPermissaoAltCredItem MEMBER UsuariosPermissaoAltCredItem)
    Q_PROPERTY(bool PermiteReimpressao MEMBER PermiteReimpressao)
    Q_PROPERTY(int VisualizaPedidosFaturados MEMBER VisualizaPedidosFaturados)
    Q_PROPERTY(bool ConsideraAcrescimo MEMBER ConsideraAcrescimo)
    Q_PROPERTY(int Geracreditofinaltroca MEMBER Geracreditofinaltroca)
    Q_PROPERTY(int Alteradatadatroca MEMBER Alteradatadatroca)
    Q_PROPERTY(QString MascaraQuant MEMBER MascaraQuant)
    Q_PROPERTY(QString MascaraValor MEMBER MascaraValor)
    Q_PROPERTY(int InformarVendedor MEMBER InformarVendedor)
    Q_PROPERTY(int AbaterFinanceiro MEMBER AbaterFinanceiro)
    Q_PROPERTY(QString AbaterFinanceiroContaCxDev MEMBER AbaterFinanceiroContaCxDev)
    Q_PROPERTY(QString AbaterFinanceiroContaCxExc MEMBER AbaterFinanceiroContaCxExc)
public:
    int Permiteitemsemdoctoorigem = 0; // 1: items without origin document may be included
    QString Codoperdoctoident;         // operation of the return when the origin is identified
    QString Codoperdoctonaoident;      // ... and when it is not
    int QtdePadraoDiasConsulta = 0;
    int QtdePadraoDocumentos = 0;
    int Movimentacaodeestoque = 0; // 0 at the return invoice, 1 when the exchange is finished
    // Older user lists: names, each followed by a backslash.
    QString UsuariosPermissaoSemDocOrig;
    QString UsuariosPermissaoPrecoPromo;
    int Trocaitemprecopromocional = 0;
    int Emitecomprovantedetroca = 0; // 0 no, 1 yes, 2 ask
    int Alteracreditoitem = 0;
    QString UsuariosPermissaoAltCredItem;
    bool PermiteReimpressao = false;
    int VisualizaPedidosFaturados = 0;
    bool ConsideraAcrescimo = true;
    int Geracreditofinaltroca = 0; // 0 no, 1 yes, 2 ask
    int Alteradatadatroca = 0;
    QString MascaraQuant;
    QString MascaraValor;
    int InformarVendedor = 0;
    int AbaterFinanceiro = 0; // 0 no, 1 yes, 2 ask
    QString AbaterFinanceiroContaCxDev;
    QString AbaterFinanceiroContaCxExc;

    friend bool operator==(const TParamtrocas &, const TParamtrocas &) = default;
};
Q_DECLARE_METATYPE(TParamtrocas)

class TColParamtrocas : public QList<TParamtrocas>
{
};
