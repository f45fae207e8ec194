#pragma once
// The e-commerce parameters of table PARAECOM, one row per branch (CODEMPRESAECOM).
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TParaecom
{
    Q_GADGET
    Q_PROPERTY(QString Prodpaifilho MEMBER Prodpaifilho)
    Q_PROPERTY(QString Utilizaecom MEMBER Utilizaecom)
    Q_PROPERTY(QString Filialsincronizacao MEMBER Filialsincronizacao)
    Q_PROPERTY(QString Codoperdentroestado MEMBER Codoperdentroestado)
    Q_PROPERTY(QString Codoperforaestado MEMBER Codoperforaestado)
    Q_PROPERTY(QString Caminhoravepedido MEMBER Caminhoravepedido)
    Q_PROPERTY(QString Grupoprodnsincronizar MEMBER Grupoprodnsincronizar)
    Q_PROPERTY(QString Codparaecom MEMBER Codparaecom)
    Q_PROPERTY(int Minutoscadastro MEMBER Minutoscadastro)
    Q_PROPERTY(int Minutosmov MEMBER Minutosmov)
    Q_PROPERTY(int Qtderegistros MEMBER Qtderegistros)
    Q_PROPERTY(int Qtdemantidos MEMBER Qtdemantidos)
    Q_PROPERTY(int Ativasincronizacao MEMBER Ativasincronizacao)
    Q_PROPERTY(QString Codempresaecom MEMBER Codempresaecom)
    Q_PROPERTY(QString Codvendendecom MEMBER Codvendendecom)
    Q_PROPERTY(QString Codtransportadoracorreios MEMBER Codtransportadoracorreios)
    Q_PROPERTY(int Qtdediasentrega MEMBER Qtdediasentrega)
    Q_PROPERTY(QString Codbanco MEMBER Codbanco)
    Q_PROPERTY(QString Conta MEMBER Conta)
    Q_PROPERTY(QString Agencia MEMBER Agencia)
    Q_PROPERTY(QString Codprazo MEMBER Codprazo)
    Q_PROPERTY(QString Codtvenda MEMBER Codtvenda)
    Q_PROPERTY(QString Diretorioimagens MEMBER Diretorioimagens)
    Q_PROPERTY(QString Usuario MEMBER Usuario)
    Q_PROPERTY(int Quantidademinimaestoque MEMBER Quantidademinimaestoque)
    Q_PROPERTY(QString Dimensaoum MEMBER Dimensaoum)
    Q_PROPERTY(QString Dimensaodois MEMBER Dimensaodois)
    Q_PROPERTY(int Vendeprodutosemestoquepromocao MEMBER Vendeprodutosemestoquepromocao)
    Q_PROPERTY(int Tipointegracao MEMBER Tipointegracao)
    Q_PROPERTY(QString Verificasku MEMBER Verificasku)
    Q_PROPERTY(QString Camposku MEMBER Camposku)
    Q_PROPERTY(int Enviadows MEMBER Enviadows)
    Q_PROPERTY(QString Codcarteira MEMBER Codcarteira)
    Q_PROPERTY(QString ContaCaixa MEMBER ContaCaixa)
public:
    QString Prodpaifilho;
    QString Utilizaecom;
    QString Filialsincronizacao;
    QString Codoperdentroestado;
    QString Codoperforaestado;
    QString Caminhoravepedido;
    QString Grupoprodnsincronizar;
    QString Codparaecom;
    int Minutoscadastro = 0;
    int Minutosmov = 0;
    int Qtderegistros = 0;
    int Qtdemantidos = 0;
    int Ativasincronizacao = 0;
    QString Codempresaecom;
    QString Codvendendecom;
    QString Codtransportadoracorreios;
    int Qtdediasentrega = 0;
    QString Codbanco;
    QString Conta;
    QString Agencia;
    QString Codprazo;
    QString Codtvenda;
    QString Diretorioimagens;
    QString Usuario;
    int Quantidademinimaestoque = 0;
    QString Dimensaoum;
    QString Dimensaodois;
    int Vendeprodutosemestoquepromocao = 0;
    int Tipointegracao = 0;
    QString Verificasku;
    QString Camposku;
    int Enviadows = 0;
    QString Codcarteira;
    QString ContaCaixa;

    friend bool operator==(const TParaecom &, const TParaecom &) = default;
};
Q_DECLARE_METATYPE(TParaecom)

class TColParaecom : public QList<TParaecom>
{
};
