#pragma once
// The delivery parameters of table PARAMENTREGA, one row for the whole company.
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TParamentrega
{
    Q_GADGET
    Q_PROPERTY(QString Entregasofaturado MEMBER Entregasofaturado)
    Q_PROPERTY(QString Solicitasenhadesbloqmotorista MEMBER Solicitasenhadesbloqmotorista)
    Q_PROPERTY(int Alteraitemaposentrega MEMBER Alteraitemaposentrega)
    Q_PROPERTY(int Controlapesoveiculo MEMBER Controlapesoveiculo)
    Q_PROPERTY(QString Horarioinicioseg_a_sexta MEMBER Horarioinicioseg_a_sexta)
    Q_PROPERTY(QString Horariofinalseg_a_sexta MEMBER Horariofinalseg_a_sexta)
    Q_PROPERTY(QString Horarioiniciosabado MEMBER Horarioiniciosabado)
    Q_PROPERTY(QString Horariofinalsabado MEMBER Horariofinalsabado)
    Q_PROPERTY(QString Horarioiniciodomingo MEMBER Horarioiniciodomingo)
    Q_PROPERTY(QString Horariofinaldomingo MEMBER Horariofinaldomingo)
    Q_PROPERTY(QString Senhaalteraitemaposentrega MEMBER Senhaalteraitemaposentrega)
    Q_PROPERTY(QString Senhadesbloqueiomotorista MEMBER Senhadesbloqueiomotorista)
    Q_PROPERTY(QString Senhacontrolepesoveiculo MEMBER Senhacontrolepesoveiculo)
    Q_PROPERTY(QString Senhavalorfretesuperior MEMBER Senhavalorfretesuperior)
    Q_PROPERTY(QString Senhareemissaovalefrete MEMBER Senhareemissaovalefrete)
    Q_PROPERTY(QString Senhaliberaentregaloja MEMBER Senhaliberaentregaloja)
    Q_PROPERTY(QString Senhacancelasaidaveiculo MEMBER Senhacancelasaidaveiculo)
    Q_PROPERTY(QString Senhatrocaveiculo MEMBER Senhatrocaveiculo)
    Q_PROPERTY(QString Senhacancelafechamento MEMBER Senhacancelafechamento)
    Q_PROPERTY(QString Contacaixafrete MEMBER Contacaixafrete)
    Q_PROPERTY(QString Centrocustofrete MEMBER Centrocustofrete)
    Q_PROPERTY(QString Bloqueiaitemaposentrega MEMBER Bloqueiaitemaposentrega)
    Q_PROPERTY(QString Bloqueiapesoacima MEMBER Bloqueiapesoacima)
    Q_PROPERTY(QString Naoimprimefreteentregaparcial MEMBER Naoimprimefreteentregaparcial)
    Q_PROPERTY(int Diasfiltroreemissaovalefrete MEMBER Diasfiltroreemissaovalefrete)
    Q_PROPERTY(QString Desabbotoesexpedicao MEMBER Desabbotoesexpedicao)
    Q_PROPERTY(QString Utilizatipoproduto MEMBER Utilizatipoproduto)
    Q_PROPERTY(QString Cdoperdentrouf MEMBER Cdoperdentrouf)
    Q_PROPERTY(QString Cdoperforauf MEMBER Cdoperforauf)
    Q_PROPERTY(int Numviasvalefrete MEMBER Numviasvalefrete)
    Q_PROPERTY(QString Desabmarcadesmarca MEMBER Desabmarcadesmarca)
    Q_PROPERTY(QString Remontadefineentrega MEMBER Remontadefineentrega)
    Q_PROPERTY(QString Solicitaimpressao MEMBER Solicitaimpressao)
    Q_PROPERTY(QString Utilizachecklist MEMBER Utilizachecklist)
    Q_PROPERTY(int Intervaloimpressoespendentes MEMBER Intervaloimpressoespendentes)
    Q_PROPERTY(QString Montacargaveictemp MEMBER Montacargaveictemp)
    Q_PROPERTY(QString Imprimeitensbaixados MEMBER Imprimeitensbaixados)
    Q_PROPERTY(QString Imprimeentregafinalpdv MEMBER Imprimeentregafinalpdv)
    Q_PROPERTY(int Qtdviastipo_r MEMBER Qtdviastipo_r)
    Q_PROPERTY(int Qtdviastipo_l MEMBER Qtdviastipo_l)
    Q_PROPERTY(int Qtdviastipo_c MEMBER Qtdviastipo_c)
    Q_PROPERTY(int Qtdviastipo_e MEMBER Qtdviastipo_e)
    Q_PROPERTY(int Qtdviastipo_s MEMBER Qtdviastipo_s)
    Q_PROPERTY(int Qtdviastipo_d MEMBER Qtdviastipo_d)
    Q_PROPERTY(int Qtdviasobscompra MEMBER Qtdviasobscompra)
    Q_PROPERTY(QString Imprimesaldoestoque MEMBER Imprimesaldoestoque)
    Q_PROPERTY(QString Incluiitemdetroca MEMBER Incluiitemdetroca)
    Q_PROPERTY(QString Imprimefabricante MEMBER Imprimefabricante)
    Q_PROPERTY(QString Entregaitensoutrafilial MEMBER Entregaitensoutrafilial)
    Q_PROPERTY(QString Transferestoqentregoutrempresa MEMBER Transferestoqentregoutrempresa)
    Q_PROPERTY(QString Unidadecaminhao MEMBER Unidadecaminhao)
    Q_PROPERTY(QString Gerarecebercontrentrega MEMBER Gerarecebercontrentrega)
    Q_PROPERTY(QString Geraentregacliavulso MEMBER Geraentregacliavulso)
    Q_PROPERTY(QString Obrigafretemontagedecarga MEMBER Obrigafretemontagedecarga)
    Q_PROPERTY(QString Usalotenfentrega MEMBER Usalotenfentrega)
    Q_PROPERTY(QString Cstdentrouf MEMBER Cstdentrouf)
    Q_PROPERTY(QString Cstforauf MEMBER Cstforauf)
    Q_PROPERTY(int Imprimirvolumes MEMBER Imprimirvolumes)
    Q_PROPERTY(QString Unidadesespecificas MEMBER Unidadesespecificas)
    Q_PROPERTY(int Modelorelatorioexpinterna MEMBER Modelorelatorioexpinterna)
    Q_PROPERTY(int AbateItemTroca MEMBER AbateItemTroca)
    Q_PROPERTY(int RegraQtdInformadaMenorTrocada MEMBER RegraQtdInformadaMenorTrocada)
    Q_PROPERTY(int OcultarItensEntreguesExpedicao MEMBER OcultarItensEntreguesExpedicao)
    Q_PROPERTY(int Visualizaprecosreldistribuicao MEMBER Visualizaprecosreldistribuicao)
    Q_PROPERTY(int Exibeprevendasemfinanceiro MEMBER Exibeprevendasemfinanceiro)
    Q_PROPERTY(int EntregaApenasComDocFiscal MEMBER EntregaApenasComDocFiscal)
public:
    QString Entregasofaturado;
    QString Solicitasenhadesbloqmotorista;
    int Alteraitemaposentrega = 0;
    int Controlapesoveiculo = 0;
    QString Horarioinicioseg_a_sexta;
    QString Horariofinalseg_a_sexta;
    QString Horarioiniciosabado;
    QString Horariofinalsabado;
    QString Horarioiniciodomingo;
    QString Horariofinaldomingo;
    QString Senhaalteraitemaposentrega;
    QString Senhadesbloqueiomotorista;
    QString Senhacontrolepesoveiculo;
    QString Senhavalorfretesuperior;
    QString Senhareemissaovalefrete;
    QString Senhaliberaentregaloja;
    QString Senhacancelasaidaveiculo;
    QString Senhatrocaveiculo;
    QString Senhacancelafechamento;
    QString Contacaixafrete;
    QString Centrocustofrete;
    QString Bloqueiaitemaposentrega;
    QString Bloqueiapesoacima;
    QString Naoimprimefreteentregaparcial;
    int Diasfiltroreemissaovalefrete = 0;
    QString Desabbotoesexpedicao;
    QString Utilizatipoproduto;
    QString Cdoperdentrouf;
    QString Cdoperforauf;
    int Numviasvalefrete = 0;
    QString Desabmarcadesmarca;
    QString Remontadefineentrega;
    QString Solicitaimpressao;
    QString Utilizachecklist;
    int Intervaloimpressoespendentes = 0;
    QString Montacargaveictemp;
    QString Imprimeitensbaixados;
    QString Imprimeentregafinalpdv;
    int Qtdviastipo_r = 0;
    int Qtdviastipo_l = 0;
    int Qtdviastipo_c = 0;
    int Qtdviastipo_e = 0;
    int Qtdviastipo_s = 0;
    int Qtdviastipo_d = 0;
    int Qtdviasobscompra = 0;
    QString Imprimesaldoestoque;
    QString Incluiitemdetroca;
    QString Imprimefabricante;
    QString Entregaitensoutrafilial;
    QString Transferestoqentregoutrempresa;
    QString Unidadecaminhao;
    QString Gerarecebercontrentrega;
    QString Geraentregacliavulso;
    QString Obrigafretemontagedecarga;
    QString Usalotenfentrega;
    QString Cstdentrouf;
    QString Cstforauf;
    int Imprimirvolumes = 0;
    QString Unidadesespecificas;
    int Modelorelatorioexpinterna = 0;
    int AbateItemTroca = 0;
    int RegraQtdInformadaMenorTrocada = 0;
    int OcultarItensEntreguesExpedicao = 0;
    int Visualizaprecosreldistribuicao = 0;
    int Exibeprevendasemfinanceiro = 0;
    int EntregaApenasComDocFiscal = 0;

    friend bool operator==(const TParamentrega &, const TParamentrega &) = default;
};
Q_DECLARE_METATYPE(TParamentrega)

class TColParamentrega : public QList<TParamentrega>
{
};
