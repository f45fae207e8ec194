#include "stock/movements/ImpEntSai.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.Estado.h"
#include "core/ui/ListagemTexto.h"
#include "core/ui/MotorImpressaoTexto.h"
#include "core/ui/Protegido.h"
#include "core/ui/uMessageUtil.h"
#include "core/util/Util.FormatoNumero.h"
#include "platform/db/FbConexao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace {

QDate dataImpEntSai(const QString &pTexto)
{
    return QDate::fromString(pTexto.trimmed(), u"dd/MM/yyyy"_s);
}

bool vaziaImpEntSai(const QString &pTexto)
{
    QString t = pTexto;
    return t.remove(u'/').trimmed().isEmpty();
}

} // namespace

TFImpEntSai::TFImpEntSai(TFbConexao &pConexao, QWidget *pParent)
    : QWidget(pParent)
    , vConexao(pConexao)
{
    setObjectName(u"FImpEntSai"_s);
    setWindowTitle(u"Relatórios de Produtos Entrada/Saída"_s);
    auto *grade = new QGridLayout(this);
    Dt_Movimento = new QLineEdit(this);
    Dt_Movimento2 = new QLineEdit(this);
    for (QLineEdit *e : {Dt_Movimento, Dt_Movimento2})
        e->setInputMask(u"99/99/9999"_s);
    Documento = new QLineEdit(this);
    Documento->setMaxLength(10);
    TipoMov = new QLineEdit(this);
    TipoMov->setMaxLength(1);
    MostraMovimento = new QComboBox(this);
    Ordem1Descricao = new QRadioButton(u"Descrição"_s, this);
    Ordem2Descricao = new QRadioButton(u"Descrição"_s, this);
    ckTotProd = new QCheckBox(u"Totalizar por Produto?"_s, this);
    BtOk = new QPushButton(u"&Ok"_s, this);
    BitBtn2 = new QPushButton(u"&Limpar"_s, this);
    btSair = new QPushButton(u"&Sair"_s, this);
    grade->addWidget(new QLabel(u"Período"_s, this), 0, 0);
    grade->addWidget(Dt_Movimento, 0, 1);
    grade->addWidget(new QLabel(u"a"_s, this), 0, 2);
    grade->addWidget(Dt_Movimento2, 0, 3);
    grade->addWidget(Documento, 1, 1);
    grade->addWidget(TipoMov, 2, 1);
    grade->addWidget(MostraMovimento, 2, 3);
    grade->addWidget(new QLabel(u"Ordenar Produto Por:"_s, this), 3, 0);
    grade->addWidget(Ordem1Descricao, 3, 1);
    grade->addWidget(new QLabel(u"Ordenar Grade Por:"_s, this), 4, 0);
    grade->addWidget(Ordem2Descricao, 4, 1);
    grade->addWidget(ckTotProd, 5, 1);
    grade->addWidget(BtOk, 6, 1);
    grade->addWidget(BitBtn2, 6, 2);
    grade->addWidget(btSair, 6, 3);

    TQueryBdeDbExpress fat(vConexao);
    fat.SQL(u"SELECT CONTROLEGRADE, CONTROLESERIE FROM PARAFAT"_s);
    fat.Open();
    m_controleGrade = !fat.IsEmpty() && fat.FieldByName(u"CONTROLEGRADE"_s).AsString() == u"S";
    MostraMovimento->addItems({u"Entrada"_s, u"Saída"_s});
    if (!fat.IsEmpty() && fat.FieldByName(u"CONTROLESERIE"_s).AsString() == u"S")
        MostraMovimento->addItem(u"Compra"_s);
    ckTotProd->setVisible(m_controleGrade);
    Ordem2Descricao->setVisible(m_controleGrade);
    connect(TipoMov, &QLineEdit::textChanged, this, [this](const QString &pTexto) {
        const QString tipo = pTexto.trimmed().toUpper();
        ckTotProd->setEnabled(tipo.isEmpty());
        if (!tipo.isEmpty())
            ckTotProd->setChecked(false);
        MostraMovimento->setCurrentIndex(tipo == u"E"   ? 0
                                         : tipo == u"S" ? 1
                                         : tipo == u"C" ? 2
                                                        : -1);
    });
    connect(BtOk, &QPushButton::clicked, this,
            [this] { protegido(this, [this] { BtOkClick(); }); });
    connect(BitBtn2, &QPushButton::clicked, this,
            [this] { protegido(this, [this] { PLimpaCampos(); }); });
    connect(btSair, &QPushButton::clicked, this, &QWidget::close);
}

bool TFImpEntSai::FValidaDataInicial()
{
    if (vaziaImpEntSai(Dt_Movimento->text()))
        Dt_Movimento->setText(u"01/01/1901"_s);
    if (!dataImpEntSai(Dt_Movimento->text()).isValid()) {
        TMessageUtil::Informacao(u"Data inicial inválida!"_s, Dt_Movimento);
        Dt_Movimento->clear();
        return false;
    }
    return true;
}

bool TFImpEntSai::FValidaDataFinal()
{
    if (vaziaImpEntSai(Dt_Movimento2->text()))
        Dt_Movimento2->setText(u"01/01/2999"_s);
    const QDate fim = dataImpEntSai(Dt_Movimento2->text());
    if (!fim.isValid()) {
        TMessageUtil::Informacao(u"Data final inválida!"_s, Dt_Movimento2);
        Dt_Movimento2->clear();
        return false;
    }
    const QDate inicio = dataImpEntSai(Dt_Movimento->text());
    if (inicio.isValid() && inicio > fim) {
        TMessageUtil::Informacao(u"Data movimento final não pode ser inferior a data inicial."_s,
                                 Dt_Movimento2);
        Dt_Movimento2->clear();
        return false;
    }
    return true;
}

bool TFImpEntSai::FValidaTipoRelatorio()
{
    if (!TipoMov->isEnabled())
        return true;
    const QString tipo = TipoMov->text().trimmed().toUpper();
    if (!tipo.isEmpty() && tipo != u"E" && tipo != u"S" && tipo != u"C") {
        TMessageUtil::Alerta(u"Tipo inválido!"_s, TipoMov);
        TipoMov->clear();
        return false;
    }
    TipoMov->setText(tipo);
    return true;
}

void TFImpEntSai::BtOkClick()
{
    if (!FValidaDataInicial() || !FValidaDataFinal() || !FValidaTipoRelatorio())
        return;
    TQueryBdeDbExpress conta(vConexao);
    conta.SQL(u"SELECT COUNT(*) FROM MVENTSAI M WHERE "_s + condicoes());
    ligaFiltros(conta);
    conta.Open();
    if (conta.Fields(0).AsInteger() == 0) {
        TMessageUtil::Informacao(u"Não há registros para serem impressos!"_s);
    } else {
        TListagemTexto listagem;
        listagem.NomeTela = objectName();
        listagem.Titulo = u"RELATORIO DE PRODUTOS ENTRADA/ SAIDA"_s;
        listagem.LarguraPagina = 149;
        if (!m_controleGrade)
            listagem.Colunas1 = u"DATA,000;DOCUMENTO,012;CODIGO,024;PRODUTO,032;REFERENCIA,76;"
                                "UNIDADE,97;TIPO,106;QUANT.,122;VALOR UN.,129;PRECO,144"_s;
        listagem.Corpo = [this](TMotorImpressaoTexto &pMotor) { PGeraImpressao(pMotor); };
        ListagemTexto::Imprime(vConexao, this, listagem);
    }
    PLimpaCampos();
}

void TFImpEntSai::PLimpaCampos()
{
    for (QLineEdit *e : {Dt_Movimento, Dt_Movimento2, Documento, TipoMov})
        e->clear();
    MostraMovimento->setCurrentIndex(-1);
    ckTotProd->setChecked(false);
}

QString TFImpEntSai::condicoes() const
{
    QString sql = u"M.DT_MOVIMENTO BETWEEN :PData AND :PData1 AND M.CODEMPRESA = :PEmpresa"_s;
    if (!TipoMov->text().trimmed().isEmpty())
        sql += u" AND M.TIPOMOV = :pTipoMov"_s;
    if (!Documento->text().trimmed().isEmpty())
        sql += u" AND M.DOCUMENTO = :PDocumento"_s;
    return sql;
}

void TFImpEntSai::ligaFiltros(TQueryBdeDbExpress &pConsulta) const
{
    pConsulta.ParamByName(u"PData"_s).AsDate(dataImpEntSai(Dt_Movimento->text()));
    pConsulta.ParamByName(u"PData1"_s).AsDate(dataImpEntSai(Dt_Movimento2->text()));
    pConsulta.ParamByName(u"PEmpresa"_s).AsString(funcoes::CodEmpresaAtual);
    if (!TipoMov->text().trimmed().isEmpty())
        pConsulta.ParamByName(u"pTipoMov"_s).AsString(TipoMov->text().trimmed());
    if (!Documento->text().trimmed().isEmpty())
        pConsulta.ParamByName(u"PDocumento"_s).AsString(Documento->text().trimmed());
}

void TFImpEntSai::PGeraImpressao(TMotorImpressaoTexto &pMotor)
{
    // Every typed filter is a parameter.
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT P.DESCRICAO, P.REFERENCIA, P.UNIDADEENT, P.GRADE, M.CODEMPRESA, "
            "M.DT_MOVIMENTO, M.TIPOMOV, M.DOCUMENTO, M.CODPROD, M.CODGRADE, M.QUANTIDADE, "
            "M.TURNO, M.VALORUNIT, CASE WHEN P.GRADE = 3 THEN COALESCE((SELECT FIRST 1 "
            "S1.DESCSUBGRADE FROM SUBGRADE S1 WHERE S1.TIPODIVISAO = 1 AND S1.CODSUBGRADE = "
            "SUBSTRING(M.CODGRADE FROM 1 FOR 2)), '') || ' - ' || COALESCE((SELECT FIRST 1 "
            "S2.DESCSUBGRADE FROM SUBGRADE S2 WHERE S2.TIPODIVISAO = 2 AND S2.CODSUBGRADE = "
            "SUBSTRING(M.CODGRADE FROM 3 FOR 2)), '') ELSE G.DESCRICAO END AS DESCRICAOGRADE "
            "FROM MVENTSAI M JOIN PRODUTO P ON P.CODPROD = M.CODPROD LEFT JOIN GRADE G ON "
            "G.CODGRADE = M.CODGRADE WHERE "_s
            + condicoes() + u" ORDER BY M.DT_MOVIMENTO, M.DOCUMENTO, "_s
            + (Ordem1Descricao->isChecked() ? u"P.DESCRICAO"_s : u"M.CODPROD"_s) + u", "_s
            + (Ordem2Descricao->isChecked() ? u"DESCRICAOGRADE"_s : u"M.CODGRADE"_s));
    ligaFiltros(qry);
    qry.Open();
    const auto escreve = [&pMotor](const QString &pTexto, int pColuna, bool pFim = false) {
        pMotor.ImprString(QString(), pTexto, pFim, pColuna);
    };
    const auto valor = [](const QString &pMascara, double v) {
        return TFormatoNumero::FormatFloat(pMascara, v);
    };
    QString ultimaData, ultimoDocumento, ultimoProduto;
    double total = 0, totalProduto = 0, totalDocumento = 0;
    bool primeira = true;
    for (; !qry.Eof(); qry.Next()) {
        const QString data = qry.FieldByName(u"DT_MOVIMENTO"_s).AsDate().toString(u"dd/MM/yyyy"_s);
        const QString documento = qry.FieldByName(u"DOCUMENTO"_s).AsString().trimmed();
        const QString cod = qry.FieldByName(u"CODPROD"_s).AsString().trimmed();
        const double q = qry.FieldByName(u"QUANTIDADE"_s).AsFloat();
        const double unit = qry.FieldByName(u"VALORUNIT"_s).AsFloat();
        const double v = q * unit;
        const QString descricao = qry.FieldByName(u"DESCRICAO"_s).AsString().trimmed().left(42);
        const QString tipo = qry.FieldByName(u"TIPOMOV"_s).AsString().trimmed();
        const QString quantidade = valor(u"#,##0.###"_s, q);
        if (!m_controleGrade) {
            if (data != ultimaData) {
                escreve(QString(), 0, true);
                escreve(data, 0);
                ultimaData = data;
                ultimoDocumento.clear();
            }
            if (documento != ultimoDocumento) {
                escreve(documento, 12);
                ultimoDocumento = documento;
                ultimoProduto.clear();
            }
            if (cod != ultimoProduto) {
                escreve(cod, 24);
                escreve(descricao, 32);
                escreve(qry.FieldByName(u"REFERENCIA"_s).AsString().trimmed(), 76);
                ultimoProduto = cod;
            }
            escreve(qry.FieldByName(u"UNIDADEENT"_s).AsString().trimmed(), 97);
            escreve(tipo, 106);
            escreve(quantidade, 122);
            escreve(valor(u"#,##0.00"_s, unit), 129);
            escreve(valor(u"###,##0.00"_s, v), 139, true);
            total += v;
            continue;
        }
        if (data != ultimaData) {
            escreve(QString(), 0, true);
            escreve(u"Data: "_s + data, 5, true);
            ultimaData = data;
            ultimoDocumento.clear();
        }
        if (documento != ultimoDocumento) {
            if (cod != ultimoProduto && !ultimoProduto.isEmpty() && ckTotProd->isChecked()) {
                escreve(u"-------------------"_s, 120, true);
                escreve(u"Total:  "_s + valor(u"###,##0.00"_s, totalProduto), 121, true);
                totalProduto = 0;
            }
            if (!ckTotProd->isChecked() && !primeira) {
                escreve(u"-------------------------"_s, 120, true);
                escreve(u"Total Geral:  "_s + valor(u"###,##0.00"_s, totalDocumento), 121, true);
            }
            if (!ultimoDocumento.isEmpty()) {
                escreve(QString(), 0, true);
                escreve(QString(149, u'-'), 0, true);
            }
            escreve(u"Documento: "_s + documento, 30, true);
            escreve(u"Codigo  Produto                                    Grade                  "
                    "                                     Tipo  Quant.  Preco Un.      Valor"_s,
                    0, true);
            ultimoDocumento = documento;
            ultimoProduto.clear();
            totalDocumento = 0;
        }
        if (cod != ultimoProduto) {
            if (!ultimoProduto.isEmpty() && ckTotProd->isChecked()) {
                escreve(u"-------------------"_s, 120, true);
                escreve(u"Total:  "_s + valor(u"###,##0.00"_s, totalProduto), 121, true);
                escreve(QString(), 0, true);
                totalProduto = 0;
            }
            escreve(cod, 0);
            escreve(descricao, 8);
            ultimoProduto = cod;
        }
        const QString codGrade = qry.FieldByName(u"CODGRADE"_s).AsString().trimmed();
        escreve(codGrade == u"0000" ? codGrade
                                    : codGrade + u" - "_s
                                          + qry.FieldByName(u"DESCRICAOGRADE"_s)
                                                .AsString()
                                                .trimmed()
                                                .leftJustified(15, u' ', true),
                51);
        escreve(tipo, 111);
        escreve(quantidade, 117);
        escreve(valor(u"#,##0.00"_s, unit), 125);
        escreve(valor(u"###,##0.00"_s, v), 135, true);
        totalProduto += v;
        totalDocumento += v;
        primeira = false;
    }
    if (!m_controleGrade) {
        escreve(QString(149, u'-'), 0, true);
        escreve(u"Total:  "_s + valor(u"#,###,##0.00"_s, total), 98, true);
        escreve(QString(), 0, true);
    } else if (ckTotProd->isChecked()) {
        escreve(u"-------------------"_s, 120, true);
        escreve(u"Total:  "_s + valor(u"###,##0.00"_s, totalProduto), 121, true);
        escreve(QString(), 0, true);
    } else {
        escreve(u"-------------------------"_s, 120, true);
        escreve(u"Total Geral:  "_s + valor(u"###,##0.00"_s, totalDocumento), 121, true);
        escreve(QString(), 0, true);
    }
}
